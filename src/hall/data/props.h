#pragma once

#include "hall/data/images.h"

#include <map>
#include <memory>

namespace hall {

/// What the server says of one kind of prop.
class PropsCfgData : public ImgData {
public:
    PROPERTY(std::string, name, Name);
    PROPERTY(int, id, Id, 0);
    PROPERTY(std::string, keyName, KeyName); ///< Names the prop's frame in the shop's and the tasks' atlases.

    void init(const base::Json& data);
};

/// By prop id.
using PropCfgList = std::map<int, std::shared_ptr<PropsCfgData>>;

} // namespace hall
