/*
 * Runs work on a driver and absorbs a drive::Failure, unless the program has recorded a fault:
 * then require ends the process with the failure's text.
 */
#include "fuzz/survive.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "fuzz/target.h"

namespace fuzz {

void survive(drive::Driver& driver, const std::function<void()>& work) {
    try {
        work();
    } catch (const drive::Failure& failure) {
        require(driver.program().fault().empty(), failure.what());
        for (const auto* files : {&driver.engine().images().missing(), &driver.engine().audio().missing()})
            for (const std::string& file : *files)
                driver.allowMissing(file);
    }
}

} // namespace fuzz
