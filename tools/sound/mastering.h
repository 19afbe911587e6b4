#pragma once

#include <cstddef>

#include "audio_buffer.h"

namespace lf::sound {

// The last steps of every sound: folding a loop's tail, removing offset, measuring loudness, matching it to
// a target and a true-peak limit. Levels are in dB relative to full scale. Loops are treated as circular,
// so that no stage leaves a step where the end meets the start.

// Adds everything past `loopFrames` back onto the beginning and cuts the buffer to `loopFrames`.
void FoldTail(AudioBuffer& audio, std::size_t loopFrames);

// A gentle high-pass against the offset that distortion leaves.
void RemoveOffset(AudioBuffer& audio);

// Cuts what follows the sound's last audible frame and fades the cut out over a few milliseconds.
void TrimSilence(AudioBuffer& audio);

// The loudest 100 ms of the sound, weighted as the ear hears it: deep bass counts less, presence more.
double ShortTermLoudnessDb(const AudioBuffer& audio);

// The mean loudness of a long sound over its gated 400 ms blocks.
double IntegratedLoudnessDb(const AudioBuffer& audio);

// The highest level of the waveform between samples too, found at four times the sample rate.
double TruePeakDb(const AudioBuffer& audio);

void ApplyGainDb(AudioBuffer& audio, double gainDb);

// Lowers the level only around the peaks that would pass `ceilingDb`, looking ahead so that no peak gets
// through, then guarantees the ceiling with a final trim.
void LimitTruePeak(AudioBuffer& audio, double ceilingDb);

}  // namespace lf::sound
