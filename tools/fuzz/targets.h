#pragma once

#include "fuzz/target.h"

namespace fuzz {

std::unique_ptr<Target> makeFrameTarget();
std::unique_ptr<Target> makeUnzipTarget();
std::unique_ptr<Target> makeLayoutTarget();
std::unique_ptr<Target> makeWebAnswerTarget();
std::unique_ptr<Target> makeAnimTablesTarget();
std::unique_ptr<Target> makePacketTarget(std::string_view protocol);

/// The protocols whose packets are fuzzed, each with the place where all its readers listen.
std::vector<std::string> protocolNames();

} // namespace fuzz
