#pragma once

#include "core/drawing_base.h"
#include "effects/atom_anim_node.h"

#include <filesystem>
#include <string>

namespace editor {

/// The preview of the animation editor: it converts the file that the editor saved and plays it, as the phone would.
///
/// It speaks with its host through two of the engine's named stores: the host writes the XML file's absolute path as
/// "animXmlPath" of "animXml" and calls eventGetXmlPath(); a conversion that succeeds writes the table's module path
/// as "animLuaPath" of "animLua" and one blank as "flag" of "animXml", which it empties when it starts. eventAnimPlay()
/// plays the table that "animLuaPath" names, in place of the animation shown before.
class AnimHost {
public:
    /// `scriptsFolder` is the resource root's "scripts", where the tables are written; it is searched for scripts.
    explicit AnimHost(std::filesystem::path scriptsFolder);

    void eventGetXmlPath();
    void eventAnimPlay();

    /// Converts and plays "Test1.xml" of the resource root's "animation" folder.
    void playDebugAnim();

    /// The module path of the converted file, or none; the reason of a failure is logged.
    std::optional<std::string> createTableCode(const std::string& xmlPath);

    /// Why the last conversion failed, as it was logged; empty after a success.
    const std::string& fault() const { return m_fault; }

    /// The animation of the last play, while it lives.
    effects::AtomAnimNode* animation() const { return m_animation.get(); }

private:
    void convert(const std::string& xmlPath);
    void refuse(std::string reason);
    void playAtomAnim(const std::string& modulePath, core::DrawingBase& parent);

    std::filesystem::path m_scripts;
    core::Weak<core::DrawingBase> m_holder;
    core::Weak<effects::AtomAnimNode> m_animation;
    std::string m_fault;
};

} // namespace editor
