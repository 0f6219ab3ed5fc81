/*
 * Turns the animation XML named in the "animXml" store into a script table and plays that table
 * under a holder node of the root. Converting and playing are separate steps joined by the
 * "animLuaPath" entry, so a play takes whatever path that entry holds. A conversion that fails
 * goes through refuse() and leaves the flag empty.
 */
#include "editor/anim_host.h"

#include "core/dict.h"
#include "core/logging.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "effects/atom_converter.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "ui/node.h"

#include <fmt/core.h>

namespace editor {
namespace {

constexpr auto kLog = core::overridePrint("AnimEditor");

core::Dict xmlStore() {
    return core::Dict("animXml");
}

core::Dict tableStore() {
    return core::Dict("animLua");
}

} // namespace

AnimHost::AnimHost(std::filesystem::path scriptsFolder) : m_scripts(std::move(scriptsFolder)) {
    // The folder is read from the member because the parameter has been moved from. Placed at the
    // front, it is searched before the folders already there.
    core::runtime().engine().paths().pushFrontSearchPath(engine::Folder::Script, m_scripts.string() + "/");
}

void AnimHost::eventGetXmlPath() {
    convert(xmlStore().getString("animXmlPath"));
}

void AnimHost::convert(const std::string& xmlPath) {
    // The host tells a failure from an earlier success by the flag, so it is emptied first.
    xmlStore().setString("flag", "");
    m_fault.clear();
    if (xmlPath.empty()) {
        refuse("Path can't get!!! Please check it");
        return;
    }
    const auto modulePath = createTableCode(xmlPath);
    if (!modulePath)
        return;
    // An edited file converted anew must play as it now is, not as it was first read.
    effects::AtomAnimManager::forget(*modulePath);
    // Written only on success, so after a failed conversion the entry still names the earlier
    // table.
    tableStore().setString("animLuaPath", *modulePath);
    xmlStore().setString("flag", " ");
}

std::optional<std::string> AnimHost::createTableCode(const std::string& xmlPath) {
    const auto place = effects::atom::placeOf(xmlPath);
    if (const auto* fault = std::get_if<std::string>(&place)) {
        refuse(fmt::format("{}: {}", xmlPath, *fault));
        return std::nullopt;
    }
    const auto written = effects::atom::convertFile(xmlPath, m_scripts);
    if (const auto* fault = std::get_if<std::string>(&written)) {
        refuse(*fault);
        return std::nullopt;
    }
    return std::get<effects::atom::TablePlace>(place).modulePath();
}

void AnimHost::refuse(std::string reason) {
    // The log line comes first, since the move gives the text away to m_fault.
    kLog.error("{}", reason);
    m_fault = std::move(reason);
}

void AnimHost::eventAnimPlay() {
    // The holder is a weak reference: it is made on the first play, and again if the node has gone
    // since.
    if (!m_holder)
        m_holder = core::getRootNode().add<ui::Node>();
    playAtomAnim(tableStore().getString("animLuaPath"), *m_holder);
}

void AnimHost::playAtomAnim(const std::string& modulePath, core::DrawingBase& parent) {
    // Released before its delayed start, the animation shown before never starts.
    if (effects::AtomAnimNode* previous = m_animation.get())
        previous->release();
    m_animation = effects::AtomAnimManager::playAnim(modulePath, {.parent = &parent, .autoRelease = false});
}

void AnimHost::playDebugAnim() {
    const std::string scripts = m_scripts.generic_string();
    const std::string root = effects::atom::resourceRoot(scripts).value_or(m_scripts.parent_path().generic_string());
    convert(root + "/animation/" + "/Test1.xml");
    // Without this check a failed conversion would play the table of an earlier one.
    if (xmlStore().getString("flag") == " ")
        eventAnimPlay();
}

} // namespace editor
