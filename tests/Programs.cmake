# Tests that run the built programs.

add_test(NAME app.refusals COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/refusals $<TARGET_FILE:wongphai>)
add_test(NAME app.joins COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/joins $<TARGET_FILE:wongphai-sandbox>
         $<TARGET_FILE:wongphai-drive>)

file(GLOB journeys CONFIGURE_DEPENDS journeys/*.drive)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${journeys})
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    file(STRINGS ${journey} options REGEX "^# options: " LIMIT_COUNT 1)
    string(REPLACE "# options: " "" options "${options}")
    separate_arguments(options UNIX_COMMAND "${options}")
    file(STRINGS ${journey} platforms REGEX "^# platforms: " LIMIT_COUNT 1)
    if(platforms)
        string(REPLACE "# platforms: " "" platforms "${platforms}")
        separate_arguments(platforms UNIX_COMMAND "${platforms}")
        foreach(platform ${platforms})
            add_test(NAME journeys.${name}.${platform}
                     COMMAND wongphai-drive ${options} --platform ${platform} ${journey})
        endforeach()
    else()
        add_test(NAME journeys.${name} COMMAND wongphai-drive ${options} ${journey})
    endif()
endforeach()

# The short walks of the monkey; docs/tools.md tells of the long one.
foreach(seed 1 2)
    add_test(NAME tools.monkey.${seed} COMMAND wongphai-drive --monkey 3000 --seed ${seed})
endforeach()

set(shards 4)
foreach(shard RANGE 1 ${shards})
    set(gallery wongphai-gallery --shard ${shard}/${shards})
    add_test(NAME gallery.shots.${shard} COMMAND ${gallery} --shots ${PROJECT_BINARY_DIR}/gallery)
    add_test(NAME gallery.wide.${shard} COMMAND ${gallery} --check --size 2340x1080)
    add_test(NAME gallery.tall.${shard} COMMAND ${gallery} --check --size 1024x768)
endforeach()

# The hosts of the animation and layout editors, played by wongphai-editor.
add_test(NAME tools.editor.anim COMMAND wongphai-editor --anim ${PROJECT_SOURCE_DIR}/assets/hall/animation/fx/award_banner.xml
         --at 800 --shot ${PROJECT_BINARY_DIR}/editor-award_banner.png)
add_test(NAME tools.editor.layout COMMAND wongphai-editor --layout ${CMAKE_CURRENT_SOURCE_DIR}/tools/editor/layout_round.script)
add_test(NAME tools.editor.convert COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/editor/converts-like-the-build
         $<TARGET_FILE:wongphai-editor> ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/../data)
