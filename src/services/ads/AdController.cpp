/*
 * Passes calls and results between the game and IronSourceAdapter, and keeps no advert state of
 * its own. Outward calls go straight to the adapter; results enter through the underscored
 * methods, which log their name and then raise the matching event. AdvManager subscribes to most
 * of these events and holds the logic that reacts to them.
 */
#include "services/ads/AdController.h"

#include "platform/core/Log.h"
#include "services/ads/IronSourceAdapter.h"

namespace zorbel {

bool AdController::IsInited() {
    return IronSourceAdapter::IsInited;
}

const std::optional<std::string>& AdController::InterstitialLoadingError() {
    return IronSourceAdapter::InterstitialLoadingError;
}

const std::optional<std::string>& AdController::RewardedLoadingError() {
    return IronSourceAdapter::RewardedLoadingError;
}

bool AdController::IsInterstitialAdReady() {
    return IronSourceAdapter::IsInterstialAdReady();
}

// The header's IsRewardedAdLoaded and IsRewardedInterstitialAdReady give this same answer.
bool AdController::IsRewardedVideoAdReady() {
    return IronSourceAdapter::IsRewardVideoAdReady();
}

void AdController::LoadInterstitialAd() {
    IronSourceAdapter::LoadInterstitialAd();
}

void AdController::ShowInterstitialAd() {
    IronSourceAdapter::ShowInterstitialAd();
}

void AdController::LoadRewardedVideoAd() {
    IronSourceAdapter::CreateAndLoadRewardedAd();
}

void AdController::ShowRewardedVideoAd() {
    IronSourceAdapter::ShowRewardedVideoAd();
}

void AdController::DestroyRewardedVideoAd() {
    IronSourceAdapter::DestroyRewardedAd();
}

void AdController::SetAppMuted(bool isMuted) {
    IronSourceAdapter::SetAppMuted(isMuted);
}

void AdController::ShowMediationTestSuite() {
    IronSourceAdapter::ShowMediationSuite();
}

void AdController::Init() {
    IronSourceAdapter::Init();
}

// Before the double colon only types and namespaces are looked up, so Log::Info means the logging
// class and not this method.
void AdController::Log(std::string_view message) {
    Log::Info("Adcontroller: {}", message);
}

// Brings AdvManager back to OnInitialized, which does nothing until IsInited holds.
void AdController::_OnInit() {
    Log("_OnInit");
    OnInit.Raise();
}

void AdController::_OnInterstitialOpened(AdNetwork network) {
    Log("_OnInterstitialOpened");
    OnInterstitialOpened.Raise(network);
}

void AdController::_OnInterstitialClosed() {
    Log("_OnInterstitialClosed");
    OnInterstitialClosed.Raise();
}

void AdController::_OnInterstitialLeftApplication(AdNetwork network) {
    Log("_OnInterstitialLeftApplication");
    OnInterstitialLeftApplication.Raise(network);
}

void AdController::_OnInterstitialAdFailedToShow(const std::string& error) {
    Log("_OnInterstitialAdFailedToShow");
    OnInterstitialAdFailedToShow.Raise(error);
}

void AdController::_OnInterstitialAdRevenuePaidEvent(const std::string& network, double revenue) {
    Log("_OnInterstitialAdRevenuePaidEvent");
    OnInterstitialAdRevenuePaidEvent.Raise(network, revenue);
}

// AdvManager joins this event when it shows a video, not at its start, and leaves it once
// rewarded.
void AdController::_CollectRewardedVideoGifts(const std::string& type, int amount) {
    Log("_CollectRewardedVideoGifts");
    CollectRewardedVideoGifts.Raise(type, amount);
}

void AdController::_OnRewardedVideoAdOpened(AdNetwork network) {
    Log("_OnRewardedVideoAdOpened");
    OnRewardedVideoAdOpened.Raise(network);
}

// AdvManager does not listen to this one; it asks IsRewardedVideoAdReady when it needs to know.
void AdController::_OnRewardedVideoLoaded() {
    Log("_OnRewardedVideoLoaded");
    OnRewardedVideoLoaded.Raise();
}

// The reward may be raised before or after this; AdvManager waits a moment after the close before
// it decides.
void AdController::_OnRewardedVideoAdClosed() {
    Log("_OnRewardedVideoAdClosed");
    OnRewardedVideoAdClosed.Raise();
}

void AdController::_OnRewardedVideoAdFailedToShow(const std::string& error) {
    Log("_OnRewardedVideoAdFailedToShow");
    OnRewardedVideoAdFailedToShow.Raise(error);
}

// The network arrives as the mediation's text here, while the opening events carry an AdNetwork
// value.
void AdController::_OnRewardedAdRevenuePaidEvent(const std::string& network, double revenue) {
    Log("_OnRewardedAdRevenuePaidEvent");
    OnRewardedAdRevenuePaidEvent.Raise(network, revenue);
}

void AdController::_OnRewardedInterstialAdDidPresent(AdNetwork network) {
    Log("_OnRewardedInterstialAdDidPresent");
    OnRewardedInterstialAdDidPresent.Raise(network);
}

} // namespace zorbel
