#pragma once

#include "base/time.h"
#include "core/res.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// What System's setters have chosen for this run.
struct Switches {
    bool eventTouchRaw = false;
    bool eventPause = true;
    bool eventResume = true;
    bool showImageRect = false;
    bool androidLog = false;
    bool androidLogScriptError = false;
    bool clearBackground = true;
    bool drawImmediatelyAfterTouchdown = false;

    // The frame's layout is fixed by the protocol; these sizes are only kept for those who ask.
    int socketHeaderSize = 9;
    int socketHeaderExtSize = 0;

    /// The design canvas. The display metrics store it as the run starts, and the scale they take from it stays.
    float layoutWidth = engine::kDesignSize.width;
    float layoutHeight = engine::kDesignSize.height;

    /// What getAndroidAudioFullFile() looks for.
    std::string androidAudioFullFile;
};

/// What the game asks about the device and the engine.
class System {
public:
    System() = delete;

    static Platform getPlatform();
    static std::string getLanguage();
    static std::string getCountry();

    /// The device id, which lasts as long as the profile.
    static std::string getGuid();
    static std::string getWindowsGuid() { return getGuid(); }

    // Pixels.
    static std::string getResolution();
    static int getScreenWidth();
    static int getScreenHeight();

    /// Pixels to a design unit.
    static float getLayoutScale();

    /// The canvas in design units. Storing another changes no scale already taken from it.
    static void setLayoutWidth(float width);
    static void setLayoutHeight(float height);
    static float getLayoutWidth();
    static float getLayoutHeight();

    // Design units: the screen around the canvas.
    static float getScreenScaleWidth();
    static float getScreenScaleHeight();

    static base::Millis getTickTime();
    static int getFrameRate();
    static void setFrameRate(int framesPerSecond = 60);

    // How many live. A dead drawing's pictures go with its memory, at the end of the frame.
    static int getResNum();
    static int getAnimNum();
    static int getPropNum();
    static int getDrawingNum();
    static int getListenerNum();

    static std::size_t getTextureMemory();
    static int getTextureSwitchTimes();

    static std::string getStorageScriptPath();
    static std::string getStorageImagePath();
    static std::string getStorageAudioPath();
    static std::string getStorageFontPath();
    static std::string getStorageXmlPath();
    static std::string getStorageUpdatePath();
    static std::string getStorageDictPath();
    static std::string getStorageLogPath();
    static std::string getStorageUserPath();
    static std::string getStorageTempPath();

    static void pushFrontImageSearchPath(const std::string& folder);
    static void pushFrontAudioSearchPath(const std::string& folder);
    static void pushFrontFontSearchPath(const std::string& folder);

    /// Empty when no search path has the file.
    static std::string getAudioFullPath(const std::string& fileName);

    // The same search, in two halves: name the file, then read where it was found.
    static void setAndroidAudioFullFile(const std::string& fileName);
    static std::string getAndroidAudioFullFile();

    /// The last fault that ended a run, as the error screen tells it. Empty before any.
    static std::string getScriptError();

    /// -1 when there is no such file.
    static std::int64_t getFileSize(const std::string& path);
    static bool removeFile(const std::string& path);

    /// Copies: the source stays.
    static bool moveFile(const std::string& source, const std::string& target);

    static void setEventTouchRawEnable(bool enable);
    static void setEventPauseEnable(bool enable);
    static void setEventResumeEnable(bool enable);

    /// Outlines every image.
    static void setShowImageRectEnable(bool enable);

    static void setAndroidLogEnable(bool enable);
    static void setAndroidLogScriptErrorEnable(bool enable);
    static void setClearBackgroundEnable(bool enable);
    static void setDrawImmediatelyAfterTouchdownEnable(bool enable);
    static void setSocketHeaderSize(int size = 9);
    static void setSocketHeaderExtSize(int size = 0);

    // Settings that the engine no longer has: each only says so in the log.
    static void setSocketLogEnable(bool enable);
    static void setAlertErrorEnable(bool enable);
    static void setToErrorScriptInWin32Enable(bool enable);
    static void setBackpressExitEnable(bool enable);
    static void setScriptError(std::string_view text);

    /// 0xRRGGBB
    static void setWin32ConsoleColor(std::uint32_t color);
    static void setWin32TextCode(std::string_view code);

    static constexpr auto setDefaultFontNameAndSize = ResText::setDefaultFontNameAndSize;
    static constexpr auto setDefaultTextColor = ResText::setDefaultColor;
    static constexpr auto setDefaultTextAlign = ResText::setDefaultTextAlign;
    static constexpr auto setImagePathPicker = ResImage::setPathPicker;
    static constexpr auto setImageFormatPicker = ResImage::setFormatPicker;
    static constexpr auto setImageFilterPicker = ResImage::setFilterPicker;
};

} // namespace core
