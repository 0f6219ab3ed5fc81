#include "screens/lobby/lobby_game_button.h"

#include "common/base_layer.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/lobby_game.h"
#include "hall/data/user_data.h"
#include "hall/shell/app.h"
#include "hall/update/game_version_manager.h"
#include "hall/update/update.h"
#include "strings/common.h"
#include "strings/lobby.h"
#include "strings/update.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <fmt/format.h>

namespace screens {

using hall::GameStatus;

core::Rect shownIconFrame(bool big) {
    return big ? core::Rect(2, 498, 481, 494) : core::Rect(2, 190, 214, 186);
}

namespace {

// A tile that has no icon of its own shows the default picture a little aside, as the closed games do.
constexpr core::Vec2 kDefaultPictureShift{20, 10};
constexpr float kBigNameSize = 64;
constexpr std::string_view kIconFolder = "lobby/";
// How far the word of a failure comes down over the blank room above the name's letters.
constexpr float kFailureOverlap = 10;
// The failure's tag on a small tile: its height, how far it reaches past the word on either side, and how far it
// comes down over the blank room above the name's letters.
constexpr float kTagHeight = 32;
constexpr float kTagInset = 9;
constexpr float kTagOverlap = 6;
// The failure's word on the tag, a little smaller than the busy word, so that the tag keeps clear of the picture.
constexpr float kTagFontSize = 22;

} // namespace

LobbyGameButton::LobbyGameButton(int gameId, bool big)
    : Button("ui/blank.png"), m_record(hall::app().getGameStatus(gameId)), m_big(big) {
    auto& layout = addChild(ui::SceneLoader::load(common::hallLayout(big ? "lobbyGameLayout" : "lobbyGameLayout2")));
    m_content = &layout;
    setSize(layout.getSize());

    auto& picture = find<ui::Image>("img_gamebg");
    m_picturePlace = picture.getPos();
    picture.setFile({std::string(kIconFolder) + iconName(gameId), shownIconFrame(big)});
    find<ui::Text>("text_status").setText(STR_LOAING);
    m_barWidth = find("img_progressBg").getSize().width;
    m_busyPlace = find("text_status").getLayout().offset;
    m_statusSize = find<ui::Text>("text_status").getStyle().fontSize;
    m_barMinimum = find("img_progress").getSize();

    UIEx::bind(*this, m_record.id, [this](int id, int) { checkIcon(id); });
    UIEx::bind(*this, m_record.status, [this](GameStatus, GameStatus) { showStatus(); });
    UIEx::bind(*this, m_record.choose, [this](bool shown, bool) { find("btn_chooseroom").setVisible(shown); });
    UIEx::bind(*this, m_record.progress, [this](int percent, int) { showProgress(percent); });
    UIEx::bind(*this, m_record.downloadFailed, [this](bool, bool) { showProgress(m_record.getProgress()); });
    m_record.setId(gameId);
    if (m_record.getDownloadFailed())
        showProgress(m_record.getProgress());

    setOnClick({*this, [this] {
                    if (mayEnter() && m_onClick)
                        m_onClick(*this);
                }});
    find<ui::Button>("btn_chooseroom").setOnClick({*this, [this] {
                                                       if (mayEnter() && m_onChoose)
                                                           m_onChoose(*this);
                                                   }});

    auto& name = find<ui::Text>("text_gameName");
    if (big)
        name.setFontAndSize({}, kBigNameSize);
    UIEx::follow(name, m_record.name, [&name](const std::string& text) { name.setText(text); });
    const auto& games = hall::MyUserData().getGameList();
    const auto site = games.find(std::to_string(gameId));
    m_record.setName(site != games.end() ? site->second.localName : std::string());
}

int LobbyGameButton::getGameId() const {
    return m_record.getId();
}

void LobbyGameButton::checkIcon(int gameId) {
    if (gameId == 0) {
        m_record.setStatus(GameStatus::Closed);
        return;
    }
    // A game the server lists without a package is closed, whatever icon it has.
    if (hall::app().getGameInstallPath(gameId).empty()) {
        m_record.setStatus(GameStatus::Closed);
        return;
    }
    const std::string icon = iconName(gameId);
    if (hall::nativeEvent().isFileExist(icon, kIconFolder)) {
        showInstallStatus(gameId);
        return;
    }
    // Until its icon has arrived the game counts as not open.
    m_record.setStatus(GameStatus::Closed);
    hall::MyUpdate().downloadImage(hall::app().getGameIconUrl(gameId), std::string(kIconFolder), icon,
                                   {*this, [this, gameId, icon](int stat, const std::string&, const std::string&) {
                                        if (stat != 1 || !hall::nativeEvent().isFileExist(icon, kIconFolder))
                                            return;
                                        // The default picture stood in for the icon: put the icon back first.
                                        auto& picture = find<ui::Image>("img_gamebg");
                                        picture.setFile({std::string(kIconFolder) + icon, shownIconFrame(m_big)});
                                        picture.setPos(m_picturePlace);
                                        showInstallStatus(gameId);
                                    }});
}

std::string LobbyGameButton::iconName(int gameId) const {
    return fmt::format("{}_{}.png", gameId, m_big ? 'b' : 's');
}

void LobbyGameButton::showInstallStatus(int gameId) {
    m_record.setStatus(hall::app().isGameInstalled(gameId) ? GameStatus::Installed : GameStatus::NotInstalled);
}

void LobbyGameButton::showStatus() {
    auto& picture = find<ui::Image>("img_gamebg");
    switch (m_record.getStatus()) {
    case GameStatus::Closed:
        picture.setFile({"lobby/0.png"});
        picture.setPos(m_picturePlace + kDefaultPictureShift);
        m_record.setChoose(false);
        find("text_status").setVisible(false);
        break;
    case GameStatus::NotInstalled:
        break;
    case GameStatus::Installed:
        picture.setPos(m_picturePlace);
        m_record.setChoose(true);
        // A forced update that failed still says so.
        find("text_status").setVisible(m_record.getDownloadFailed());
        break;
    }
}

void LobbyGameButton::showProgress(int percent) {
    const bool busy = percent < hall::LobbyGame::kComplete;
    const bool failed = !busy && m_record.getDownloadFailed();
    auto& status = find<ui::Text>("text_status");
    // The small tile has no room for the hint to tap again; its tap does all the same.
    status.setText(!failed ? STR_LOAING.text()
                   : m_big ? STR_GAME_DOWNLOAD_RETRY.text()
                           : STR_GAME_DOWNLOAD_FAILED.text());
    status.setVisible(busy || failed);
    // A failure is told just above the name, which stays, so the tile still says which game a tap fetches again.
    auto& name = find("text_gameName");
    core::Vec2 place =
        failed ? name.getLayout().offset + core::Vec2{0, name.getSize().height - kFailureOverlap} : m_busyPlace;
    // The small tile's failure stands on a dark tag of its own, right-aligned with the name and just above it, so it
    // never runs into the game's picture, the name or the tile's frame.
    if (auto* tag = findChildByName("img_statusBg")) {
        tag->setVisible(failed);
        status.setFontAndSize(std::nullopt, failed ? kTagFontSize : m_statusSize);
        if (failed) {
            const core::Vec2 corner = name.getLayout().offset + core::Vec2{0, name.getSize().height - kTagOverlap};
            tag->setSize(status.getTextSize().width + 2 * kTagInset, kTagHeight);
            tag->align(status.getLayout().align, corner.x, corner.y);
            place = corner + core::Vec2{kTagInset, (kTagHeight - status.getSize().height) / 2};
        }
    }
    status.align(status.getLayout().align, place.x, place.y);
    find("img_progressBg").setVisible(busy);
    name.setVisible(!busy);
    if (busy) {
        const float width = (m_barWidth - m_barMinimum.width) * static_cast<float>(percent) / 100 + m_barMinimum.width;
        find("img_progress").setSize(width, m_barMinimum.height);
    } else {
        find("img_mask").setVisible(false);
    }
}

bool LobbyGameButton::mayEnter() const {
    // Closed and busy games are refused with their notice; a package that is missing or old is fetched first.
    return hall::MyGameVerManager().updateGameFromNet(m_record.getId());
}

} // namespace screens
