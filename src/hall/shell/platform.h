#pragma once

#include "base/json.h"
#include "common/constants.h"
#include "core/service.h"

#include <memory>
#include <string_view>

namespace hall {

enum class PlatformConfig;

// Where the protected store keeps the phone login that the player asked to have remembered.
constexpr std::string_view kRememberedPhoneNo = "phoneLogin.phoneno";
constexpr std::string_view kRememberedPassword = "phoneLogin.pwd";

/// What the charge adapters ask of a unified payment service, should a build have one listening.
namespace UnitePay {

struct RequestChargeConfig {
    bool isLogin = false;
};

struct RequestChargeList {
    bool isLogin = false;
};

struct SelectPayWay {
    base::Json goodsInfo;
    base::Json sceneChargeData;
    bool isLuoMaFirst = false;
};

} // namespace UnitePay

/// How the hall starts, logs in and charges. A build for another store derives an adapter of its own.
class BasePlatform {
public:
    virtual ~BasePlatform() = default;

    virtual std::string_view getName() const { return "BasePlatform"; }

    /// Loads what the services have stored, and changes to the lobby.
    virtual void startSceneInit();

    /// Sends the web login with the device's identity; `mergeParams` replace fields of the same name.
    void requestLoginPhp(const base::Json& mergeParams = {});
    void requestPhoneLogin();

    virtual void autoLoginAdapter();
    virtual void loginCallbackAdapter(common::UserType loginType, const base::Json& data = {});
    virtual void loginBtnClickAdapter(common::UserType /*userType*/) {}

    virtual void requestChargeList(bool isLogin);
    virtual void selectPayWay(const base::Json& goodsInfo, bool isLuoMaFirst, const base::Json& sceneChargeData);
};

/// Guests log in at once, and Facebook users by way of the phone.
class MainPlatform : public BasePlatform {
public:
    std::string_view getName() const override { return "MainPlatform"; }

    void autoLoginAdapter() override;
    void loginCallbackAdapter(common::UserType loginType, const base::Json& data = {}) override;
    void loginBtnClickAdapter(common::UserType userType) override;
};

/// Holds the adapter of the store that this build is for: `platformManager().loginBtnClickAdapter(type)`.
class PlatformManager {
public:
    explicit PlatformManager(PlatformConfig platType);

    BasePlatform& adapter() const { return *m_platformRef; }

private:
    std::unique_ptr<BasePlatform> m_platformRef;
};

inline BasePlatform& platformManager() {
    return core::service<PlatformManager>().adapter();
}

constexpr std::string_view kSiteMemberSuffix = "_plinmoorvantrel";

/// The `sig_sitemid` by which the server finds the account of a device or of a Facebook user.
std::string signedSiteMemberId(std::string_view id);

} // namespace hall
