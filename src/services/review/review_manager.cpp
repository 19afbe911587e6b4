/*
 * Prepares a review prompt at start, launches it on request and falls back to opening the store
 * page. OnCreate fills in whatever the scene left unset, and InitRateUs then requests the review
 * info that LaunchReview later spends. Service callbacks are turned into coroutine waits through a
 * shared result that the waiting task polls. If the info is absent or the launch fails,
 * DirectlyOpen checks the address and hands it to openUrl, by default a spawned desktop opener.
 */
#include "services/review/review_manager.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/scene/log.h"

extern char** environ;

namespace lf {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size test must come first, because this form of std::equal reads as many characters from
  // text as the prefix has.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values, which a plain char can hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

void UnavailableReviewService::RequestReviewFlow(std::function<void(const ReviewResult&)> done) {
  if (done) done({.info = std::nullopt, .error = std::string(kError)});
}

void UnavailableReviewService::LaunchReviewFlow(const ReviewInfo&,
                                                std::function<void(const ReviewResult&)> done) {
  if (done) done({.info = std::nullopt, .error = std::string(kError)});
}

bool ReviewManager::IsAllowedAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (StartsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  const auto hostEnd = rest.find_first_of("/?#");
  if (rest.substr(0, hostEnd).empty()) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f;
  });
}

std::string_view ReviewManager::DefaultStorePageAddress() { return LF_STORE_PAGE_URL; }

// Each default is set only where the scene left a gap. The service must exist before OnBegin,
// since InitReview uses it without a check.
void ReviewManager::OnCreate() {
  if (!service) service = std::make_unique<UnavailableReviewService>();
  if (!openUrl) openUrl = [this](const std::string& address) { return OpenInBrowser(address); };
  if (storePageAddress.empty()) storePageAddress = DefaultStorePageAddress();
}

void ReviewManager::InitRateUs() { initRoutine_ = StartTask(InitReview(false)); }

Task ReviewManager::InitReview(bool force) {
  // The callback shares ownership of the result, so an answer that arrives after this routine was
  // stopped still writes to live memory. An answer given inside the call itself also works, as the
  // wait then finds it already set.
  auto result = std::make_shared<std::optional<ReviewResult>>();
  service->RequestReviewFlow([result](const ReviewResult& r) { *result = r; });
  co_await WaitUntil{[result] { return result->has_value(); }};
  const ReviewResult& outcome = **result;
  // An answer with no error but no info counts as a failure too, because LaunchReview needs the
  // info.
  if (!outcome.error.empty() || !outcome.info) {
    // Having no store on this device is its normal state, not a fault.
    if (outcome.error == UnavailableReviewService::kError) {
      log::Warn("Error requesting review flow: {}", outcome.error);
    } else {
      log::Error("Error requesting review flow: {}", outcome.error);
    }
    // Only a request made by the player's rating opens the store page; the one at start-up passes
    // false and fails with just a log entry.
    if (force) DirectlyOpen();
    co_return;
  }
  reviewInfo_ = outcome.info;
  log::Info("Review flow initialized successfully.");
}

void ReviewManager::RateAndReview() { StartTask(LaunchReview()); }

Task ReviewManager::LaunchReview() {
  if (!reviewInfo_) {
    log::Info("ReviewInfo is null. Initializing review flow...");
    // Stops the start-up request's routine so that two of them do not both fill reviewInfo_.
    if (initRoutine_) StopRoutine(initRoutine_);
    co_await InitReview(true);
    if (!reviewInfo_) {
      log::Error("Failed to initialize review flow. Opening store directly.");
      // InitReview(true) has already tried the store page by now, so calling DirectlyOpen here
      // would open it twice.
      co_return;
    }
  }
  auto result = std::make_shared<std::optional<ReviewResult>>();
  service->LaunchReviewFlow(*reviewInfo_, [result](const ReviewResult& r) { *result = r; });
  co_await WaitUntil{[result] { return result->has_value(); }};
  if (!(*result)->error.empty()) {
    log::Error("Error launching review flow: {}", (*result)->error);
    DirectlyOpen();
  } else {
    log::Info("Review flow launched successfully.");
  }
  // The info is good for one launch, whether it worked or failed; the next rating requests a new
  // one.
  reviewInfo_.reset();
}

bool ReviewManager::DirectlyOpen() {
  if (storePageAddress.empty()) {
    log::Info("The store page is not set: nothing to open");
    return false;
  }
  const std::string address = storePageAddress + applicationId;
  // The check runs on the joined address, so a space or control character in applicationId is
  // refused as well.
  if (!IsAllowedAddress(address)) {
    log::Error("Refused to open the store page: not an http or https address: {}", address);
    return false;
  }
  log::Info("Opening store URL: {}", address);
  if (openUrl(address)) return true;
  log::Warn("The store page could not be opened");
  return false;
}

bool ReviewManager::OpenInBrowser(const std::string& address) {
  // argv takes pointers to mutable char, so both strings are local copies. They need to live only
  // until posix_spawnp returns.
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  StartTask(Reap(child));
  // True means that the opener was started, not that a page appeared.
  return true;
}

// WNOHANG makes waitpid return 0 while the child still runs, so the main thread is never blocked
// and looks again every half second. The child's id or -1 for an error ends the loop. Without this
// wait an ended opener would stay behind as a zombie process.
Task ReviewManager::Reap(int child) {
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) co_await WaitRealSeconds{kReapSeconds};
}

}  // namespace lf
