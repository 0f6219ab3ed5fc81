#include "common/toolkit.h"
#include "core/dict.h"

namespace ToolKit {

StoredTexts getDict(const std::string& dictName, const std::vector<std::string>& fields) {
    core::Dict dict(dictName);
    dict.load();
    StoredTexts texts;
    for (const std::string& field : fields)
        texts[field] = dict.getString(field);
    return texts;
}

void setDict(const std::string& dictName, const StoredTexts& field2value) {
    core::Dict dict(dictName);
    for (const auto& [field, value] : field2value)
        dict.setString(field, value);
    dict.save();
}

void setDictList(const std::string& dictName, const std::vector<std::string>& values) {
    StoredTexts byPosition;
    for (const std::string& value : values)
        byPosition.emplace(std::to_string(byPosition.size() + 1), value);
    setDict(dictName, byPosition);
}

} // namespace ToolKit
