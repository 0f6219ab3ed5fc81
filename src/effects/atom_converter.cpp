/*
 * Turns the animation editor's XML into a table and writes it as module text under a scripts
 * folder. The work runs from convertFile(): the source path settles the table's name and folders,
 * convertXml() builds the root table from the document's resources and then its animations, and
 * the text goes to disk last. Faults come back as text inside a variant or optional, and
 * convertFile() puts a file name before them. The functions share no changing state, so calls for
 * different files don't depend on each other.
 */
#include "effects/atom_converter.h"

#include "effects/atom_kinds.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace effects::atom {
namespace {

constexpr std::string_view kTableFolder = "atomAnimTable";

// Empty pieces are dropped, so "/a//b/" gives a and b, and an empty path gives none.
std::vector<std::string> segments(std::string_view path) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= path.size()) {
        // The min turns "not found" into the end of the path; start then becomes size + 1, which
        // ends the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            pieces.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

/// "." goes, and ".." takes the segment before it with it, so no folder of a table can lead out of its own.
std::vector<std::string> normalised(const std::vector<std::string>& pieces) {
    std::vector<std::string> out;
    for (const std::string& piece : pieces) {
        if (piece == "..") {
            // A ".." with nothing before it is simply dropped: "../../a/b" gives a and b.
            if (!out.empty())
                out.pop_back();
        } else if (piece != ".") {
            out.push_back(piece);
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& piece : pieces)
        out += (out.empty() ? "" : "/") + piece;
    return out;
}

// Cuts at the first dot, not the last: "coin.v2.xml" gives "coin". A name without a dot is kept
// whole.
std::string upToFirstDot(std::string_view name) {
    return std::string(name.substr(0, name.find('.')));
}

// Reading the editor's attributes

std::optional<double> numberIn(const pugi::xml_node& element, std::string_view attribute) {
    // The view need not end in a zero byte, which pugixml expects, hence the temporary string.
    const pugi::xml_attribute found = element.attribute(std::string(attribute).c_str());
    if (!found)
        return std::nullopt;
    std::string written = found.value();
    const auto first = written.find_first_not_of(" \t");
    const auto last = written.find_last_not_of(" \t");
    // An empty or blank value counts as no number; this must come before the substr, which needs a
    // valid first.
    if (first == std::string::npos)
        return std::nullopt;
    written = written.substr(first, last - first + 1);
    double number = 0;
    const char* end = written.data() + written.size();
    // from_chars ignores the locale, so the decimal point is always a dot. Comparing stop with end
    // refuses trailing text such as "12px".
    const auto [stop, error] = std::from_chars(written.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt; // "inf" and "nan" are no numbers of the editor's
    return number;
}

// Keeps a missing attribute (none) apart from an empty one (an empty string).
std::optional<std::string> textIn(const pugi::xml_node& element, const char* attribute) {
    const pugi::xml_attribute found = element.attribute(attribute);
    return found ? std::optional<std::string>(found.value()) : std::nullopt;
}

// Only the exact text "true" counts; "True", "1" and a missing attribute are all false.
bool isTrue(const pugi::xml_node& element, const char* attribute) {
    return element.attribute(attribute).as_string() == std::string_view("true");
}

// None when the attribute is missing, empty, or nil or null in any mix of case. Any other name is
// returned in its own spelling, since only the copy is upper-cased.
std::optional<std::string> packFileOf(const pugi::xml_node& element) {
    auto pack = textIn(element, "PackFile");
    if (!pack || pack->empty())
        return std::nullopt;
    std::string upper = *pack;
    // toupper is undefined for negative values, so bytes above 127 have to pass through unsigned
    // char.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "NIL" || upper == "NULL")
        return std::nullopt;
    return pack;
}

// A missing or unreadable number leaves the key out instead of writing 0, so a reader can tell the
// two apart.
void setNumber(Table& entry, const char* key, const pugi::xml_node& element, const char* attribute) {
    if (const auto number = numberIn(element, attribute))
        entry.set(key, *number);
}

void setText(Table& entry, const char* key, const pugi::xml_node& element, const char* attribute) {
    if (auto text = textIn(element, attribute))
        entry.set(key, std::move(*text));
}

// Resources

pugi::xml_node firstElement(const pugi::xml_node& parent) {
    for (const pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element)
            return child;
    return {};
}

/// The first element within, whatever its name, lists the frames.
Table framesOf(const pugi::xml_node& element) {
    // An element without child elements yields an empty list, because pugixml lets a null node be
    // walked as one with no children.
    Table frames;
    for (const pugi::xml_node frame : firstElement(element).children()) {
        if (frame.type() != pugi::node_element)
            continue;
        Table entry;
        entry.set("path", frame.attribute("Path").as_string());
        if (auto pack = packFileOf(frame))
            entry.set("packFile", std::move(*pack));
        frames.push(std::move(entry));
    }
    return frames;
}

Table nodeEntry(const pugi::xml_node& element) {
    const std::string_view kind = element.name();
    Table entry;
    // Every element name other than Node and Images becomes an "Image"; unlike an unknown
    // animation, an unknown resource is not refused.
    entry.set("typeName", kind == "Node" ? "" : kind == "Images" ? "AnimFrame" : "Image");
    setText(entry, "name", element, "Name");
    setText(entry, "resourceId", element, "Id");
    setNumber(entry, "x", element, "X");
    setNumber(entry, "y", element, "Y");
    setNumber(entry, "width", element, "Width");
    setNumber(entry, "height", element, "Height");
    // The same attribute is written twice in different forms: a number here, a boolean as
    // origVisible.
    entry.set("visible", isTrue(element, "Visible") ? 1 : 0);
    entry.set("origVisible", isTrue(element, "Visible"));
    entry.set("xyScale", isTrue(element, "XYScale"));
    setText(entry, "time", element, "Time");
    if (kind == "Images")
        entry.set("file", framesOf(element));
    else if (kind != "Node")
        setText(entry, "file", element, "Path");
    // An image series' own pack is where its frames that name none are found.
    if (auto pack = packFileOf(element))
        entry.set("packFile", std::move(*pack));
    entry.set("filter", 1);
    return entry;
}

void addResources(const pugi::xml_node& resources, Table& parent) {
    for (const pugi::xml_node element : resources.children()) {
        if (element.type() != pugi::node_element)
            continue;
        // Children are pushed into this entry before it is moved into the parent, so the recursion
        // must come before the push. Entries keep the document's order.
        Table entry = nodeEntry(element);
        // Only a first child called Children holds child resources; an image series keeps its frames there.
        if (const pugi::xml_node first = firstElement(element);
            first && std::string_view(first.name()) == "Children" && std::string_view(element.name()) != "Images")
            addResources(first, entry);
        parent.push(std::move(entry));
    }
}

// Animations

Table atomEntry(const pugi::xml_node& element, const AtomKindInfo& kind) {
    Table entry;
    entry.set("type", std::string(kind.typeName));
    setText(entry, "id", element, "ResourceId");
    setNumber(entry, "delay", element, "StartTime");
    if (kind.family == Family::Animated) {
        setNumber(entry, "duration", element, "Duration");
        if (const auto animType = textIn(element, "AnimType")) {
            // A known type is stored as the value that animTypeOf() gives; an unknown one is kept
            // as its text, not refused.
            if (const auto known = animTypeOf(*animType))
                entry.set("animType", *known);
            else
                entry.set("animType", *animType);
        }
        setText(entry, "easeType", element, "EaseType");
        setNumber(entry, "period", element, "Period");
    }
    // The kind's own field list decides which attributes are read, so attributes outside it and
    // the common ones above are dropped silently.
    for (const AtomField& field : kind.fields()) {
        const std::string key(field.key);
        if (field.type == FieldType::Center) {
            if (const auto center = centerTypeOf(element.attribute(std::string(field.attribute).c_str()).as_string()))
                entry.set(key, *center);
        } else if (const auto number = numberIn(element, field.attribute)) {
            entry.set(key, *number);
        }
    }
    return entry;
}

// Stops at the first unknown element and returns the reason. The root is then partly filled, and
// convertXml() discards it.
std::optional<std::string> addAnimations(const pugi::xml_node& animations, Table& root) {
    for (const pugi::xml_node element : animations.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const AtomKindInfo* kind = atomKindByElement(element.name());
        if (!kind)
            return fmt::format("no such animation as {}", element.name());
        root.push(atomEntry(element, *kind));
    }
    return std::nullopt;
}

// These fields are the same for every table; the root's name does not follow the file's.
void addRootInfo(Table& root) {
    root.set("name", "Aircraft");
    root.set("typeName", "AnimNode");
    root.set("x", 0);
    root.set("y", 0);
    root.set("width", 0);
    root.set("height", 0);
    root.set("visible", 1);
    root.set("fillParentWidth", 0);
    root.set("fillParentHeight", 0);
    root.set("nodeAlign", 8);
}

} // namespace

// Folders {"fx"} and name "coin" give "atomAnimTable/fx/coin".
std::string TablePlace::modulePath() const {
    std::vector<std::string> pieces{std::string(kTableFolder)};
    pieces.insert(pieces.end(), folders.begin(), folders.end());
    pieces.push_back(name);
    return joined(pieces);
}

std::string TablePlace::file() const {
    return modulePath() + std::string(kTableExtension);
}

// Works on the path's text alone and never touches the disk. "work/animation/fx/coin.xml" gives
// folders {"fx"} and name "coin"; without an "animation" segment there are no folders.
std::variant<TablePlace, std::string> placeOf(std::string_view xmlPath) {
    const auto pieces = normalised(segments(xmlPath));
    if (pieces.empty())
        return std::string("no file is named");
    TablePlace place;
    place.name = upToFirstDot(pieces.back());
    if (!isIdentifier(place.name))
        return fmt::format("\"{}\" cannot name a table: a name is letters, digits and _", place.name);
    const auto animation = std::ranges::find(pieces, "animation");
    // When "animation" is itself the last piece, animation + 1 would lie past end() - 1 and the
    // range would run backwards; the second test prevents that.
    if (animation != pieces.end() && animation + 1 < pieces.end())
        place.folders.assign(animation + 1, pieces.end() - 1);
    return place;
}

std::variant<Table, std::string> convertXml(std::string_view xml) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return fmt::format("at byte {}: {}", parsed.offset, parsed.description());
    const pugi::xml_node top = document.document_element();
    if (std::string_view(top.name()) != "AnimationDefine")
        return fmt::format("the document is {}, not AnimationDefine", top.name());

    Table root;
    // Resources and atoms go into one list on the root, resources first. A missing section is a
    // null node and adds nothing.
    addResources(top.child("Resources"), root);
    if (auto fault = addAnimations(top.child("Animations"), root))
        return std::move(*fault);
    addRootInfo(root);
    return root;
}

// Keeps what follows the first "scripts" segment, without extension: "game/scripts/fx/coin.lua"
// gives "fx/coin". Without such a segment the whole path is used; a path that ends at "scripts"
// gives none.
std::optional<std::string> genRelativePath(std::string_view path) {
    if (path.empty())
        return std::nullopt;
    auto pieces = segments(path);
    const auto scripts = std::ranges::find(pieces, "scripts");
    if (scripts != pieces.end())
        pieces.erase(pieces.begin(), scripts + 1);
    if (pieces.empty())
        return std::nullopt;
    pieces.back() = upToFirstDot(pieces.back());
    return joined(pieces);
}

// The text after the last slash, dots included; a path ending in a slash gives an empty string.
std::string getClassName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Cuts after the segment holding the first "Resource": "app/Resources/scripts" gives
// "app/Resources". The match may be part of a longer name, and a path that ends in that segment is
// returned whole.
std::optional<std::string> resourceRoot(std::string_view scriptsPath) {
    const auto at = scriptsPath.find("Resource");
    if (at == std::string_view::npos)
        return std::nullopt;
    return std::string(scriptsPath.substr(0, std::min(scriptsPath.find('/', at), scriptsPath.size())));
}

std::variant<std::filesystem::path, std::string> convertFile(const std::filesystem::path& xmlFile,
                                                             const std::filesystem::path& scriptsFolder) {
    // generic_string() writes "/" on every platform, the only separator that segments() splits on.
    // A bad name is refused before the file is opened.
    const auto where = placeOf(xmlFile.generic_string());
    if (const auto* fault = std::get_if<std::string>(&where))
        return fmt::format("{}: {}", xmlFile.string(), *fault);
    const auto& place = std::get<TablePlace>(where);

    // Binary mode keeps line endings as they are, so the byte offset in a parse fault matches the
    // file.
    std::ifstream in(xmlFile, std::ios::binary);
    if (!in)
        return fmt::format("{}: cannot be read", xmlFile.string());
    std::ostringstream xml;
    xml << in.rdbuf();
    auto table = convertXml(xml.str());
    if (const auto* fault = std::get_if<std::string>(&table))
        return fmt::format("{}: {}", xmlFile.string(), *fault);

    // Written beside and renamed, so a reader never finds half a table.
    const std::filesystem::path target = scriptsFolder / place.file();
    // Lies in the target's own folder, so the rename stays within one file system. That folder
    // must already exist, since opening a stream creates none.
    const std::filesystem::path partial = target.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << moduleText({place.name, std::move(std::get<Table>(table))});
        // Closing flushes the buffer, so a full disk shows in the stream's state before the test
        // below. A failed open is caught by the same test.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return fmt::format("{}: cannot be written", target.string());
        }
    }
    std::error_code error;
    // Replaces a table already there; if it fails, the partial file is removed and the reason
    // returned.
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return fmt::format("{}: cannot be written", target.string());
    }
    return target;
}

} // namespace effects::atom
