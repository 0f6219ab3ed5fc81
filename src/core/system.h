#pragma once

#include "base/time.h"
#include "core/res.h"

#include <cstdint>
#include <optional>
#include <string>

namespace core {

/// What System's setters have chosen for this run.
struct Switches {
    bool eventTouchRaw = false;
    bool eventPause = true;
    bool eventResume = true;
    bool showImageRect = false;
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

    // Design units: the canvas, and the screen around it.
    static float getLayoutWidth() { return engine::kDesignSize.width; }
    static float getLayoutHeight() { return engine::kDesignSize.height; }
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
