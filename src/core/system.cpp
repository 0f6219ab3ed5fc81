/*
 * Answers the game's questions about device, screen, folders and engine, and takes its settings.
 * The class holds no data: most calls go through runtime() to the engine or to the run's Switches,
 * and so need a run in progress. Others use the live-object counts, the file helpers or the log
 * directly.
 */
#include "core/system.h"

#include "base/files.h"
#include "base/log.h"
#include "core/display.h"
#include "core/drawing_base.h"
#include "core/game_string.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/io.h"
#include "engine/text.h"

namespace core {

namespace {

using engine::Folder;

// The device that the game believes it runs on is set up for Thailand, whatever the desktop's locale.
constexpr const char* kLanguage = "th";
constexpr const char* kCountry = "TH";

// Asked for on each call, so the folders always come from the engine of the present run.
engine::Paths& paths() {
    return runtime().engine().paths();
}

// Keeps a call to a dropped setting harmless, yet visible in the debug log.
void ignoreSetting(std::string_view setter) {
    base::log::debug("{} does nothing: the engine has no such setting", setter);
}

} // namespace

Platform System::getPlatform() {
    return runtime().engine().platform();
}

std::string System::getLanguage() {
    return kLanguage;
}

std::string System::getCountry() {
    return kCountry;
}

std::string System::getGuid() {
    return runtime().engine().io().secrets.deviceId();
}

std::string System::getResolution() {
    return display().resolution;
}

// The window's size in pixels; getScreenScaleWidth() gives the same screen in design units.
int System::getScreenWidth() {
    return display().winSize.width;
}

int System::getScreenHeight() {
    return display().winSize.height;
}

float System::getLayoutScale() {
    return display().layoutScale;
}

// Only the stored number changes here; the display's scale is not worked out again.
void System::setLayoutWidth(float width) {
    runtime().switches().layoutWidth = width;
}

void System::setLayoutHeight(float height) {
    runtime().switches().layoutHeight = height;
}

float System::getLayoutWidth() {
    return runtime().switches().layoutWidth;
}

float System::getLayoutHeight() {
    return runtime().switches().layoutHeight;
}

float System::getScreenScaleWidth() {
    return display().width;
}

float System::getScreenScaleHeight() {
    return display().height;
}

// The time of the frame, not a fresh clock reading, so it does not measure work done within one
// frame.
Millis System::getTickTime() {
    return runtime().now();
}

// Read from the engine's statistics, so it need not equal what setFrameRate() was given.
int System::getFrameRate() {
    return runtime().engine().stats().framesPerSecond;
}

void System::setFrameRate(int framesPerSecond) {
    runtime().engine().setFrameRate(framesPerSecond);
}

// This count and the three after it come from LiveCount, not from the run, so they can be read
// without one.
int System::getResNum() {
    return LiveCount<ResBase>::count();
}

int System::getAnimNum() {
    return LiveCount<AnimBase>::count();
}

int System::getPropNum() {
    return LiveCount<PropBase>::count();
}

int System::getDrawingNum() {
    return LiveCount<DrawingBase>::count();
}

std::size_t System::getTextureMemory() {
    return runtime().engine().stats().textureBytes;
}

int System::getTextureSwitchTimes() {
    return runtime().engine().stats().textureSwitches;
}

std::string System::getStorageScriptPath() {
    return paths().folder(Folder::Script);
}

std::string System::getStorageImagePath() {
    return paths().folder(Folder::Image);
}

std::string System::getStorageAudioPath() {
    return paths().folder(Folder::Audio);
}

std::string System::getStorageFontPath() {
    return paths().folder(Folder::Font);
}

std::string System::getStorageXmlPath() {
    return paths().folder(Folder::Xml);
}

std::string System::getStorageUpdatePath() {
    return paths().folder(Folder::Update);
}

std::string System::getStorageDictPath() {
    return paths().folder(Folder::Dict);
}

std::string System::getStorageLogPath() {
    return paths().folder(Folder::Log);
}

// Like the other folder getters, this asks the engine's paths by folder kind, so no path is put
// together here.
std::string System::getStorageUserPath() {
    return paths().folder(Folder::User);
}

std::string System::getStorageTempPath() {
    return paths().folder(Folder::Temp);
}

void System::pushFrontImageSearchPath(const std::string& folder) {
    paths().pushFrontSearchPath(Folder::Image, folder);
}

void System::pushFrontAudioSearchPath(const std::string& folder) {
    paths().pushFrontSearchPath(Folder::Audio, folder);
}

void System::pushFrontFontSearchPath(const std::string& folder) {
    // A font folder is registered twice: with the paths, as for images and audio, and with the
    // typesetter, which is told of added font folders separately.
    paths().pushFrontSearchPath(Folder::Font, folder);
    runtime().engine().typesetter().addFontFolder(folder);
}

std::string System::getAudioFullPath(const std::string& fileName) {
    // A file that is not found becomes an empty string, so callers must test for that before using
    // the path.
    return paths().findAudio(fileName).value_or("");
}

void System::setAndroidAudioFullFile(const std::string& fileName) {
    runtime().switches().androidAudioFullFile = fileName;
}

std::string System::getAndroidAudioFullFile() {
    // The search happens here, not when the name is set, so a search path added in between still
    // counts.
    return getAudioFullPath(runtime().switches().androidAudioFullFile);
}

std::string System::getScriptError() {
    // The engine keeps the fault, not the run, so a new run can still read what ended the one
    // before it.
    return runtime().engine().lastFault();
}

std::int64_t System::getFileSize(const std::string& path) {
    const auto size = base::fileSize(path);
    // The test is for having a size at all, so an empty file gives 0 and only a missing size gives
    // -1.
    return size ? static_cast<std::int64_t>(*size) : -1;
}

bool System::removeFile(const std::string& path) {
    // A path that does not exist gives false without any attempt to remove it.
    return base::fileExists(path) && base::removePath(path);
}

bool System::moveFile(const std::string& source, const std::string& target) {
    // False when the source is missing, in which case the target is not touched.
    return base::fileExists(source) && base::copyPath(source, target);
}

void System::setEventTouchRawEnable(bool enable) {
    // This and the switches below are kept with the run, so a restart begins again from the
    // defaults in Switches and the game has to set them anew.
    runtime().switches().eventTouchRaw = enable;
}

void System::setEventPauseEnable(bool enable) {
    runtime().switches().eventPause = enable;
}

void System::setEventResumeEnable(bool enable) {
    runtime().switches().eventResume = enable;
}

void System::setShowImageRectEnable(bool enable) {
    runtime().switches().showImageRect = enable;
}

void System::setAndroidLogEnable(bool enable) {
    runtime().switches().androidLog = enable;
}

void System::setAndroidLogScriptErrorEnable(bool enable) {
    runtime().switches().androidLogScriptError = enable;
}

void System::setClearBackgroundEnable(bool enable) {
    runtime().switches().clearBackground = enable;
}

void System::setDrawImmediatelyAfterTouchdownEnable(bool enable) {
    runtime().switches().drawImmediatelyAfterTouchdown = enable;
}

void System::setSocketHeaderSize(int size) {
    // Stored for those who ask; it does not change how frames are laid out.
    runtime().switches().socketHeaderSize = size;
}

void System::setSocketHeaderExtSize(int size) {
    runtime().switches().socketHeaderExtSize = size;
}

void System::setSocketLogEnable(bool /*enable*/) {
    // The argument is dropped, here and in the four setters that follow, so passing true or false
    // makes no difference.
    ignoreSetting("setSocketLogEnable");
}

void System::setAlertErrorEnable(bool /*enable*/) {
    ignoreSetting("setAlertErrorEnable");
}

void System::setToErrorScriptInWin32Enable(bool /*enable*/) {
    ignoreSetting("setToErrorScriptInWin32Enable");
}

void System::setBackpressExitEnable(bool /*enable*/) {
    ignoreSetting("setBackpressExitEnable");
}

void System::setScriptError(std::string_view /*text*/) {
    ignoreSetting("setScriptError");
}

void System::setWin32ConsoleColor(std::uint32_t color) {
    // Goes straight to the log rather than into Switches, so it needs no run.
    base::log::setConsoleColor(color);
}

void System::setWin32TextCode(std::string_view code) {
    GameString::setWin32Code(code);
}

} // namespace core
