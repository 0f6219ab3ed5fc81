/*
 * Turns an animation table into a tree of widgets with atoms that act on them, and plays it.
 * AtomAnimManager::playAnim() gets the checked spec from table(), lets loadAnimation() build the
 * widgets and then the atoms, and starts the node after a short delay. The playing node shows a
 * widget when its atom starts, hides it when the atom is done, and calls the completion handler
 * once the atoms it started have finished. A mistake in a table is thrown as a Fault and ends as a
 * logged message and a null result. The image series used by such tables is also offered to
 * layouts as the type AnimFrame.
 */
#include "effects/atom_anim_node.h"

#include "core/display.h"
#include "core/logging.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "effects/atom_converter.h"
#include "engine/engine.h"
#include "engine/paths.h"
#include "ui/context.h"
#include "ui/image.h"
#include "ui/scene_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace effects {
namespace {

using atom::Table;
using atom::Value;

constexpr auto kLog = core::overridePrint("AtomAnim");
constexpr int kMostFrames = 1000;
constexpr core::Millis kStartDelay{200};
// One hour, which at one value for every 16 ms limits a curve to 225000 values.
constexpr double kLongestRun = 3'600'000; // ms

/// A frame count, within what an int holds: more frames than a series may have are refused anyway.
int frameCountOf(double written) {
    // The upper bound is one above the limit so that too large a count stays recognisable: 5000
    // becomes 1001, which frameNames() refuses, where 1000 would pass.
    return static_cast<int>(std::clamp(written, 0.0, static_cast<double>(kMostFrames) + 1));
}

// Reading a table

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing key gives an empty optional and leaves the default to the caller, while a value of the
// wrong type is a Fault. textIn() and flagIn() keep the same rule.
std::optional<double> numberIn(const Table& table, std::string_view key, std::string_view where) {
    const Value* value = table.get(key);
    if (!value)
        return std::nullopt;
    if (!value->number())
        throw Fault(fmt::format("{} of {} is not a number", key, where));
    return *value->number();
}

std::optional<std::string> textIn(const Table& table, std::string_view key, std::string_view where) {
    const Value* value = table.get(key);
    if (!value)
        return std::nullopt;
    if (!value->text())
        throw Fault(fmt::format("{} of {} is not a text", key, where));
    return *value->text();
}

std::optional<bool> flagIn(const Table& table, std::string_view key, std::string_view where) {
    const Value* value = table.get(key);
    if (!value)
        return std::nullopt;
    if (!value->boolean())
        throw Fault(fmt::format("{} of {} is neither true nor false", key, where));
    return *value->boolean();
}

// The reference points into the table that is being read, so it must not outlive it.
const Table& tableAt(const Value& value, std::string_view where) {
    if (!value.table())
        throw Fault(fmt::format("{} holds something that is not a table", where));
    return *value.table();
}

// `read` returns either the choice or a message. The message becomes a Fault with the entry's name
// in front.
template <class Choice>
std::optional<Choice> choiceIn(const Table& entry, std::string_view key, const std::string& where,
                               std::variant<Choice, std::string> (*read)(double)) {
    const auto written = numberIn(entry, key, where);
    if (!written)
        return std::nullopt;
    auto choice = read(*written);
    if (const auto* fault = std::get_if<std::string>(&choice))
        throw Fault(fmt::format("{}: {}", where, *fault));
    return std::get<Choice>(choice);
}

// `file` is either a text, taken as a name pattern with imageNum frames, or a table that lists the
// frames. Without it the spec has no frames; loadAnimFrame() then returns null and addTree()
// refuses the node.
AnimFrameSpec framesOf(const Table& entry, const std::string& where) {
    AnimFrameSpec frames;
    frames.packFile = textIn(entry, "packFile", where);
    frames.format = choiceIn(entry, "fmt", where, imageFormatOf);
    frames.filter = choiceIn(entry, "filter", where, filterOf);
    const Value* file = entry.get("file");
    if (!file)
        return frames;
    if (const std::string* pattern = file->text()) {
        frames.pattern = *pattern;
        frames.imageNum = frameCountOf(numberIn(entry, "imageNum", where).value_or(0));
        return frames;
    }
    for (const Value& frame : tableAt(*file, where).array) {
        // A plain text has no atlas of its own. A table is marked as a record even without a
        // packFile, because loadAnimFrame() then resets the atlas to none. tableAt() has refused a
        // non-table before frame.table() is dereferenced, since braced values are evaluated from
        // left to right.
        if (const std::string* name = frame.text())
            frames.frames.push_back({*name, std::nullopt, false});
        else
            frames.frames.push_back({textIn(tableAt(frame, where), "path", where).value_or(""),
                                     textIn(*frame.table(), "packFile", where), true});
    }
    return frames;
}

// Reads one node from the entry's named fields, then its children from the array part, by
// recursion.
NodeSpec readNode(const Table& entry, int depth) {
    constexpr int kDeepest = 32;
    NodeSpec node;
    node.name = textIn(entry, "name", "a node").value_or("");
    const std::string where = fmt::format("node \"{}\"", node.name);
    // The outermost nodes are at depth 0, so depth 32 is still read and 33 is refused. This bounds
    // the recursion, both here and in addTree().
    if (depth > kDeepest)
        throw Fault(fmt::format("{} lies too deep", where));
    node.typeName = textIn(entry, "typeName", where).value_or("");
    if (!node.typeName.empty() && node.typeName != "Image" && node.typeName != "AnimFrame")
        throw Fault(fmt::format("{} is of no known kind: \"{}\"", where, node.typeName));
    node.resourceId = textIn(entry, "resourceId", where).value_or("");
    node.x = static_cast<float>(numberIn(entry, "x", where).value_or(0));
    node.y = static_cast<float>(numberIn(entry, "y", where).value_or(0));
    node.width = static_cast<float>(numberIn(entry, "width", where).value_or(0));
    node.height = static_cast<float>(numberIn(entry, "height", where).value_or(0));
    node.origVisible = flagIn(entry, "origVisible", where).value_or(false);
    if (node.typeName == "AnimFrame") {
        node.frames = framesOf(entry, where);
    } else {
        node.file = node.typeName == "Image" ? textIn(entry, "file", where).value_or("") : "";
        node.packFile = textIn(entry, "packFile", where);
    }
    for (const Value& child : entry.array) {
        const Table& table = tableAt(child, where);
        // Atoms stand at the top level of the table, where readAnimation() tells them from nodes
        // by their `type`.
        if (table.get("type"))
            throw Fault(fmt::format("{} holds an atom", where));
        node.children.push_back(readNode(table, depth + 1));
    }
    return node;
}

core::AnimKind animKindOf(const Value* written) {
    const double* number = written ? written->number() : nullptr;
    if (number && *number == 1)
        return core::kAnimRepeat;
    if (number && *number == 2)
        return core::kAnimLoop;
    return core::kAnimNormal; // 0, or a name that the editor does not know, runs once
}

AtomSpec readAtom(const Table& entry) {
    const std::string type = textIn(entry, "type", "an atom").value_or("");
    const auto* kind = atom::atomKindByType(type);
    if (!kind)
        throw Fault(fmt::format("cannot find anim type: {}", type));
    AtomSpec atom;
    atom.kind = kind;
    const std::string where = fmt::format("a {}", type);
    atom.id = textIn(entry, "id", where).value_or("");
    atom.delay = numberIn(entry, "delay", where);
    atom.duration = numberIn(entry, "duration", where);
    // Its curve holds a value for every 16 ms of one run.
    if (atom.duration && *atom.duration > kLongestRun)
        throw Fault(fmt::format("a run of {} is longer than an hour", where));
    atom.animType = animKindOf(entry.get("animType"));
    // For the other kinds these two keys are not even read, so a wrong type in them is no fault.
    if (kind->readsEase) {
        atom.easeType = textIn(entry, "easeType", where);
        atom.period = numberIn(entry, "period", where);
    }
    atom.autoPlay = flagIn(entry, "autoPlay", where).value_or(true);
    const auto fields = kind->fields();
    // Stored in the order of the kind's fields, which AtomSpec::value() relies on to find a value
    // by its index.
    for (std::size_t index = 0; index < fields.size(); ++index)
        atom.values[index] = numberIn(entry, fields[index].key, where);
    return atom;
}

// Building

core::ImageSource resolve(std::string_view name, const std::optional<std::string>& packFile) {
    if (!packFile)
        return name;
    // A minimal layout record carries the atlas, so that the name is resolved by the scene loader
    // in the way it is for layouts.
    ui::LayoutNode record;
    record.keys.emplace("packFile", *packFile);
    return ui::SceneLoader::getResPath(record, name);
}

// An image series is built straight from its spec; other nodes are written into a layout record
// and left to the scene loader. Null means that there was nothing to build.
core::Owned<core::DrawingBase> buildWidget(const NodeSpec& spec) {
    if (spec.typeName == "AnimFrame") {
        auto frames = loadAnimFrame(spec.frames);
        // A side of 0 keeps the size of the series: 200 by 0 on frames of 64 by 80 gives 200 by
        // 80.
        if (frames && (spec.width > 0 || spec.height > 0))
            frames->setSize(spec.width > 0 ? spec.width : frames->getSize().width,
                            spec.height > 0 ? spec.height : frames->getSize().height);
        return frames;
    }
    ui::LayoutNode record;
    record.typeName = spec.typeName;
    record.keys.emplace("name", spec.name);
    record.keys.emplace("width", fmt::format("{}", spec.width));
    record.keys.emplace("height", fmt::format("{}", spec.height));
    if (spec.typeName == "Image") {
        record.keys.emplace("file", spec.file);
        if (spec.packFile)
            record.keys.emplace("packFile", *spec.packFile);
    }
    return ui::SceneLoader::loadView(record);
}

// Builds a widget, adds it to its parent and then does the same for its children. A Fault on the
// way is caught in loadAnimation(), and the part already built goes with the animation node.
void addTree(AtomAnimNode& animation, core::DrawingBase& parent, const NodeSpec& spec) {
    auto widget = buildWidget(spec);
    if (!widget)
        throw Fault(fmt::format("node \"{}\" has no frame", spec.name));
    widget->setName(spec.name);
    // Hidden whatever origVisible says; the flag is handed to addWidget() so that
    // showWithAncestors() can use it when an atom starts.
    widget->setVisible(false);
    widget->setPos(spec.x, spec.y);
    animation.addWidget(*widget, spec.resourceId, spec.origVisible);
    // The parent owns the widget from here on and `widget` is empty, so the children are added
    // through the returned reference.
    core::DrawingBase& added = parent.addChild(std::move(widget));
    for (const NodeSpec& child : spec.children)
        addTree(animation, added, child);
}

// The tables already read, by module path. std::less<> allows a lookup with a string_view, without
// building a string for it.
struct Tables {
    std::map<std::string, std::shared_ptr<const AnimationSpec>, std::less<>> byPath;
};

} // namespace

// Splits the pattern at its one conversion and numbers the names from 1: "run_%02d.png" with a
// count of 3 gives run_01.png, run_02.png and run_03.png. A doubled percent sign stands for a
// plain one. A pattern with no conversion, a second one or one other than d gives nothing, while a
// count of 0 gives an empty list.
std::optional<std::vector<std::string>> frameNames(std::string_view pattern, int count) {
    std::string before;
    std::string after;
    std::optional<int> width;
    bool zeros = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // `width` also marks that the conversion has been passed, so the text after it goes to
        // `after`.
        std::string& out = width ? after : before;
        if (pattern[at] != '%') {
            out += pattern[at];
            continue;
        }
        // Steps to the character after the percent sign. If the pattern ends there, the checks
        // below refuse it.
        if (++at < pattern.size() && pattern[at] == '%') {
            out += '%';
            continue;
        }
        if (width)
            return std::nullopt; // a second conversion
        zeros = at < pattern.size() && pattern[at] == '0';
        at += zeros ? 1 : 0;
        int digits = 0;
        // At most two digits are taken: in %123d the 3 stands where the d should be, and the
        // pattern is refused.
        for (; at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9' && digits < 2; ++at, ++digits)
            width = width.value_or(0) * 10 + (pattern[at] - '0');
        if (at >= pattern.size() || pattern[at] != 'd')
            return std::nullopt;
        // A bare %d has read no digit; 0 marks the conversion as found and pads nothing.
        width = width.value_or(0);
    }
    if (!width || count > kMostFrames)
        return std::nullopt;
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index) {
        const std::string number = zeros ? fmt::format("{:0{}}", index, *width) : fmt::format("{:{}}", index, *width);
        names.push_back(fmt::format("{}{}{}", before, number, after));
    }
    return names;
}

// A pattern takes precedence over listed frames. A pattern that cannot be used is logged and gives
// null, and so does a series without frames, though without a message.
core::Owned<core::DrawingBase> loadAnimFrame(const AnimFrameSpec& spec) {
    std::vector<core::ImageSource> files;
    if (spec.pattern) {
        const auto names = frameNames(*spec.pattern, spec.imageNum);
        if (!names) {
            kLog.error("the frame pattern \"{}\" takes one whole number, as %d or %02d", *spec.pattern);
            return {};
        }
        for (const std::string& name : *names)
            files.push_back(resolve(name, spec.packFile));
    } else {
        // A record names its own atlas, which stays for the plain names after it, in this build only.
        std::optional<std::string> packFile = spec.packFile;
        for (const FrameSpec& frame : spec.frames) {
            // Take a record with atlas P, a plain name and a record without an atlas: the first
            // two are looked up in P, the third in none.
            if (frame.record)
                packFile = frame.packFile;
            files.push_back(resolve(frame.path, packFile));
        }
    }
    if (files.empty())
        return {};
    return core::make<ui::Images>(
        files, core::ImageOptions{.grid9 = spec.grid9, .format = spec.format, .filter = spec.filter});
}

std::variant<core::ImageFormat, std::string> imageFormatOf(double written) {
    for (const core::ImageFormat format :
         {core::kRGBA8888, core::kRGBA4444, core::kRGBA5551, core::kRGB565, core::kRGBGray}) {
        // Compared as doubles without rounding first, so a number between two formats is refused.
        if (written == static_cast<double>(format))
            return format;
    }
    return fmt::format("fmt {} is no pixel format", written);
}

std::variant<core::Filter, std::string> filterOf(double written) {
    if (written == 0)
        return core::kFilterNearest;
    if (written == 1)
        return core::kFilterLinear;
    return fmt::format("filter {} is neither 0 (nearest) nor 1 (linear)", written);
}

// Sorts the top-level entries into atoms and nodes. Faults end here and become the error text;
// other exceptions pass through.
std::variant<AnimationSpec, std::string> readAnimation(const Table& table) {
    try {
        AnimationSpec animation;
        for (const Value& entry : table.array) {
            const Table& item = tableAt(entry, "the animation");
            if (item.get("type"))
                animation.atoms.push_back(readAtom(item));
            else
                animation.nodes.push_back(readNode(item, 0));
        }
        return animation;
    } catch (const Fault& fault) {
        return std::string(fault.what());
    }
}

// AtomAnimNode

void AtomAnimNode::dtor() {
    // The start timer goes first, so that it cannot call play() on a node that is being taken
    // down. The atoms are stopped before they are dropped.
    m_startCallBack.reset();
    stop();
    dropAtoms();
    Node::dtor();
}

void AtomAnimNode::addWidget(core::DrawingBase& widget, std::string resourceId, bool origVisible) {
    m_widgets.push_back({widget, std::move(resourceId), origVisible});
}

void AtomAnimNode::addAnim(AtomAnim& atom) {
    m_anims.push_back({atom, atom.spec().autoPlay});
}

void AtomAnimNode::play() {
    if (m_isPlaying)
        stop();
    m_isPlaying = true;
    if (m_anims.empty()) {
        // With no atoms there is no timer to wait for, so the end comes within this call. finish()
        // may release this node, so nothing after it may touch a member.
        finish();
        return;
    }
    m_isFinished = false;
    m_started = 0;
    m_done = 0;
    // Runs over a copy, so that a change to m_anims during the loop does not disturb it.
    for (const Atom& entry : std::vector(m_anims)) {
        AtomAnim* atom = entry.atom.get();
        if (!atom || !entry.autoPlay)
            continue;
        // Comparing with m_started is sound because an atom reports from a timer and never inside
        // its play(): by the first report the loop is over and the count complete.
        atom->onFinish = [this](AtomAnim& done) {
            // Comes before finish(), which may destroy this node together with its widgets.
            hideNode(done.node());
            if (++m_done == m_started)
                finish();
        };
        atom->onStart = [this](AtomAnim& started) {
            if (core::DrawingBase* widget = started.node())
                showWithAncestors(*widget);
        };
        ++m_started;
        atom->play();
    }
    // A pause() before play() only sets the flag, as no atom is reached yet. It takes effect here,
    // by holding the delays just begun. Replaying a node that is already playing drops the pause,
    // because stop() clears it.
    if (m_isPause)
        pause();
}

// A stopped play does not report completion: the handler is called from finish(), which is not
// reached from here.
void AtomAnimNode::stop() {
    m_isPlaying = false;
    m_isPause = false;
    for (const Atom& entry : m_anims)
        if (entry.atom)
            entry.atom->stop();
}

void AtomAnimNode::pause() {
    m_isPause = true;
    forEachAtom([](AtomAnim& atom) { atom.pause(); });
}

void AtomAnimNode::resume() {
    m_isPause = false;
    forEachAtom([](AtomAnim& atom) { atom.resume(); });
}

/// Pausing and resuming reach the atoms only while the node plays.
void AtomAnimNode::forEachAtom(const std::function<void(AtomAnim&)>& action) {
    if (!m_isPlaying)
        return;
    for (const Atom& entry : m_anims)
        if (entry.atom)
            action(*entry.atom);
}

void AtomAnimNode::finish() {
    if (m_isFinished)
        return;
    m_isFinished = true;
    // A copy, because release() may destroy this node and the member with it. After the release
    // only this local may be used.
    const auto onFinish = m_onFinish;
    if (m_autoRelease)
        release();
    onFinish();
}

void AtomAnimNode::release() {
    m_startCallBack.reset();
    stop();
    dropAtoms();
    // One on the screen goes, at the top of the scene too: nobody else would take it down. One that a caller holds
    // off the screen stays, without its atoms.
    if (getParent() || isWithin(core::getRootNode()))
        destroy();
}

void AtomAnimNode::dropAtoms() {
    // The list is emptied before the first atom is destroyed, so whatever runs during the
    // destruction finds no half-dropped entries.
    for (Atom& entry : std::exchange(m_anims, {}))
        if (AtomAnim* atom = entry.atom.get())
            atom->destroy();
}

// A second call before the first delay is over replaces the timer, so the animation starts once.
void AtomAnimNode::playAfter(core::Millis delay) {
    m_startCallBack = own<core::AnimDouble>(core::kAnimNormal, 0, 0, delay);
    m_startCallBack->setEvent({*this, [this] {
                                   // The start goes before the play, which may release this node.
                                   m_startCallBack.reset();
                                   play();
                               }});
}

// The index counts from 1, so 1 gives the first atom. An index out of range gives null, and so
// does an atom that has gone.
AtomAnim* AtomAnimNode::getAnim(int index) const {
    return index >= 1 && index <= getAnimNum() ? m_anims[static_cast<std::size_t>(index - 1)].atom.get() : nullptr;
}

std::vector<AtomAnim*> AtomAnimNode::getAnimByName(std::string_view resourceId) const {
    std::vector<AtomAnim*> found;
    for (const Atom& entry : m_anims)
        if (entry.atom && entry.atom->spec().id == resourceId)
            found.push_back(entry.atom.get());
    return found;
}

// Follows names separated by dots, one child at a time: "body.arm" is the child arm of the child
// body. Empty parts are skipped, so ".body" is the same as "body", and a path without a name gives
// null, not this node.
core::DrawingBase* AtomAnimNode::findNodeByName(std::string_view path) const {
    const core::DrawingBase* at = this;
    bool stepped = false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further dot find() returns npos, which the minimum turns into the end of the
        // path; `start` then moves past it and the loop ends.
        const std::size_t end = std::min(path.find('.', start), path.size());
        if (end > start) {
            at = at->getChildByName(path.substr(start, end - start));
            if (!at)
                return nullptr;
            stepped = true;
        }
        start = end + 1;
    }
    return stepped ? const_cast<core::DrawingBase*>(at)
                   : nullptr; // NOLINT(cppcoreguidelines-pro-type-const-cast) a child
}

// If several widgets share an id, the one registered first is found. addTree() registers a parent
// before its children.
core::DrawingBase* AtomAnimNode::findNode(std::string_view resourceId) const {
    for (const Widget& entry : m_widgets)
        if (entry.widget && entry.resourceId == resourceId)
            return entry.widget.get();
    return nullptr;
}

// The pointer leads into m_widgets, so it must not be kept while widgets are being added.
const AtomAnimNode::Widget* AtomAnimNode::infoOf(const core::DrawingBase* widget) const {
    for (const Widget& entry : m_widgets)
        if (entry.widget.get() == widget)
            return &entry;
    return nullptr;
}

bool AtomAnimNode::isNodePlaying(const core::DrawingBase& widget) const {
    return std::ranges::any_of(m_anims, [&](const Atom& entry) {
        return entry.atom && entry.atom->node() == &widget && entry.atom->isPlaying();
    });
}

bool AtomAnimNode::childrenVisible(const core::DrawingBase& widget) const {
    return std::ranges::any_of(widget.getChildren(),
                               [](const core::DrawingBase* child) { return child->getVisible(); });
}

// Climbs from the widget and hides until something needs to stay: a widget with a playing atom or
// a visible child. If arm was the last visible child of body and no atom plays on body, both go. A
// repeating atom still counts as playing after its first run, so its widget stays. This node
// itself is not hidden here.
void AtomAnimNode::hideNode(core::DrawingBase* widget) {
    while (widget && widget != this && !isNodePlaying(*widget) && !childrenVisible(*widget)) {
        widget->setVisible(false);
        widget = widget->getParent();
    }
}

/// A widget whose atom starts shows, with the ancestors that the editor showed; the others stay hidden.
void AtomAnimNode::showWithAncestors(core::DrawingBase& widget) {
    for (core::DrawingBase* at = &widget; at && at != this; at = at->getParent())
        if (const Widget* info = infoOf(at); info && info->origVisible)
            at->setVisible(true);
}

// The widgets come first, because the atoms find their nodes by id among them. An id that matches
// none gives the atom a null node, which it accepts.
core::Owned<AtomAnimNode> loadAnimation(const AnimationSpec& animation) {
    auto node = core::make<AtomAnimNode>();
    node->setName("Aircraft");
    try {
        for (const NodeSpec& spec : animation.nodes)
            addTree(*node, *node, spec);
    } catch (const std::exception& fault) {
        // The catch covers the scene loader's exceptions as well as a Fault.
        kLog.error("an animation cannot be built: {}", fault.what());
        return {};
    }
    int slot = 0;
    for (const AtomSpec& spec : animation.atoms) {
        // Slots are numbered across the whole animation and not per widget, so two atoms on one
        // widget do not displace each other's prop. Three atoms of which the second takes no slot
        // get 0, none and 1.
        const std::optional<int> own = spec.kind->takesSlot() ? std::optional(slot++) : std::nullopt;
        node->addAnim(node->own<AtomAnim>(spec, node->findNode(spec.id), own));
    }
    return node;
}

namespace AtomAnimManager {

// Only a table that passed the checks is kept, so a refused one is read again, and logged again,
// on the next call.
std::shared_ptr<const AnimationSpec> table(std::string_view modulePath) {
    if (modulePath.empty()) {
        kLog.error("Path can't get!!! Please check it");
        return nullptr;
    }
    auto& tables = ui::runState<Tables>().byPath;
    if (const auto found = tables.find(modulePath); found != tables.end())
        return found->second;

    const auto refuse = [&](std::string_view reason) {
        kLog.error("the animation {} cannot be played: {}", modulePath, reason);
        return nullptr;
    };
    const auto text =
        core::runtime().engine().paths().readScript(fmt::format("{}{}", modulePath, atom::kTableExtension));
    if (!text)
        return refuse("there is no such table");
    auto module = atom::readModule(*text);
    if (const auto* fault = std::get_if<std::string>(&module))
        return refuse(*fault);
    const auto& read = std::get<atom::Module>(module);
    // The name defined in the file must fit the path it was asked for.
    if (read.name != atom::getClassName(modulePath))
        return refuse(fmt::format("the file defines {}", read.name));
    auto animation = readAnimation(read.table);
    if (const auto* fault = std::get_if<std::string>(&animation))
        return refuse(*fault);
    // Shared and constant, so forget() can drop the entry while a caller still uses the spec.
    auto kept = std::make_shared<const AnimationSpec>(std::move(std::get<AnimationSpec>(animation)));
    tables.emplace(std::string(modulePath), kept);
    return kept;
}

void forget(std::string_view modulePath) {
    auto& tables = ui::runState<Tables>().byPath;
    if (const auto found = tables.find(modulePath); found != tables.end())
        tables.erase(found);
}

// The returned pointer does not own the node. With autoRelease the node destroys itself at the
// end, so the pointer must not be used after that.
AtomAnimNode* playAnim(std::string_view modulePath, const Play& how) {
    const auto animation = table(modulePath);
    if (!animation)
        return nullptr;
    auto built = loadAnimation(*animation);
    if (!built)
        return nullptr;
    built->setAutoRelease(how.autoRelease);
    core::DrawingBase& parent = how.parent ? *how.parent : core::getRootNode();
    AtomAnimNode& node = parent.addChild(std::move(built));
    if (how.pos)
        node.setPos(*how.pos);
    if (how.level)
        node.setLevel(*how.level);
    // Set before the timer is armed, so that the handler is in place when the play ends.
    node.setEvent(how.onComplete);
    node.playAfter(kStartDelay);
    return &node;
}

} // namespace AtomAnimManager

namespace AtomAnimManagerEx {

// Here `pos` is the middle of the animation, the display's centre by default, and is turned into
// the top left corner: a middle of (480, 320) and a size of 200 by 100 give (380, 270).
AtomAnimNode* playAnim(std::string_view modulePath, const Params& params) {
    const core::Vec2 middle = params.pos.value_or(core::display().center());
    return AtomAnimManager::playAnim(
        modulePath, {.parent = params.parent,
                     .pos = core::Vec2{middle.x - params.size.width / 2, middle.y - params.size.height / 2},
                     .autoRelease = params.autoRelease,
                     .level = params.level,
                     .onComplete = params.onComplete});
}

} // namespace AtomAnimManagerEx

namespace {

// Does for a layout record what the other choiceIn() does for a table. It counts on fail() not
// returning, as std::get would throw on a message.
template <class Choice>
std::optional<Choice> choiceIn(const ui::LayoutNode& record, std::string_view key,
                               std::variant<Choice, std::string> (*read)(double)) {
    const auto written = record.findNumber(key);
    if (!written)
        return std::nullopt;
    auto choice = read(*written);
    if (const auto* fault = std::get_if<std::string>(&choice))
        record.fail(*fault);
    return std::get<Choice>(choice);
}

/// A layout's image series: `file` is a name pattern with `imageNum` frames, or the node holds its frames as
/// <Frame path="..." packFile="..."/> records and <Frame file="..."/> plain names.
core::Owned<core::DrawingBase> layoutAnimFrame(const ui::LayoutNode& record) {
    AnimFrameSpec spec;
    if (record.has("file")) {
        spec.pattern = record.text("file");
        spec.imageNum = frameCountOf(record.number("imageNum"));
    }
    for (const ui::LayoutNode& frame : record.children) {
        // The two answers are equal when both keys are there and when neither is, so one test
        // refuses both cases.
        if (frame.typeName != "Frame" || frame.has("path") == frame.has("file"))
            frame.fail("a frame of an AnimFrame is a Frame with either a path or a file");
        if (frame.has("path"))
            spec.frames.push_back(
                {frame.text("path"), frame.has("packFile") ? std::optional(frame.text("packFile")) : std::nullopt});
        else
            spec.frames.push_back({frame.text("file"), std::nullopt, false});
    }
    if (spec.pattern && !spec.frames.empty())
        record.fail("an AnimFrame has a file pattern or Frame children, not both");
    if (record.has("packFile"))
        spec.packFile = record.text("packFile");
    spec.grid9 = record.findInsets({"gridLeft", "gridRight", "gridTop", "gridBottom"});
    spec.format = choiceIn(record, "fmt", imageFormatOf);
    spec.filter = choiceIn(record, "filter", filterOf);
    auto node = loadAnimFrame(spec);
    // Null comes from an unusable pattern, a count of 0 or above the limit, or no frames at all.
    // The node is dereferenced below, so this must stop the load.
    if (!node)
        record.fail("an AnimFrame needs a file pattern with one %d and an imageNum above 0, or Frame children");
    ui::SceneLoader::setBaseInfo(*node, record);
    return node;
}

} // namespace

// Must run before a layout with an AnimFrame is loaded. The children are marked as taken because
// layoutAnimFrame() reads the Frame records itself, as data and not as widgets.
void installAtomRuntime() {
    ui::SceneLoader::registLoadFunc("AnimFrame", layoutAnimFrame, ui::SceneLoader::Children::Taken);
}

} // namespace effects
