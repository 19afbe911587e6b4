#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/behaviour.h"

namespace lf {

// What the store hands back for a review prompt about to be shown.
struct ReviewInfo {};

// The end of a review request or launch: an error code's name, empty on success.
struct ReviewResult {
  std::optional<ReviewInfo> info;
  std::string error;
};

// The store's in-app review prompt. Callbacks run on the main thread.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(const ReviewResult&)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewResult&)> done) = 0;
};

// There is no store on this device to prompt for a review: every request reports so at once.
class UnavailableReviewService final : public ReviewService {
 public:
  static constexpr std::string_view kError = "ReviewUnavailable";
  void RequestReviewFlow(std::function<void(const ReviewResult&)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewResult&)> done) override;
};

// Asks the system to open an address in the browser; false when it could not.
using UrlOpener = std::function<bool(const std::string& address)>;

// The rating steps: prepares the store's review prompt at start-up, launches it when the player rates the
// game, and falls back to the store page. The store page is the setting STORE_PAGE_URL followed by the
// application's identifier; it is opened only when the setting is not empty and the address is http or
// https. A component beside the popup manager; main thread.
class ReviewManager : public Behaviour {
 public:
  // Set with the scene; left empty, the unavailable service, the desktop's browser and the setting.
  std::unique_ptr<ReviewService> service;
  UrlOpener openUrl;
  std::string storePageAddress;
  std::string applicationId;

  // Whether an address may be opened: http or https, a host, and no spaces or control characters.
  static bool IsAllowedAddress(std::string_view address);
  // The address the store page setting was built with.
  static std::string_view DefaultStorePageAddress();

  void OnCreate() override;
  void OnBegin() override { InitRateUs(); }

  void InitRateUs();
  Task InitReview(bool force);
  Task LaunchReview();
  // Starts LaunchReview: the rating popup's five stars.
  void RateAndReview();
  // Opens the store page; false when it is not set, not allowed or could not be opened.
  bool DirectlyOpen();

  bool hasReviewInfo() const { return reviewInfo_.has_value(); }

 private:
  static constexpr float kReapSeconds = 0.5f;
  // Hands the address to the desktop's opener, as its one argument and without a shell.
  bool OpenInBrowser(const std::string& address);
  // Collects the opener once it has ended, so it leaves nothing behind.
  Task Reap(int child);

  std::optional<ReviewInfo> reviewInfo_;
  RoutineHandle initRoutine_;
};

}  // namespace lf
