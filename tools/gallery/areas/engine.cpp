/*
 * Adds the engine's catalog entries: the demo scene, checked after one throw to read a count of 1,
 * and the text editor, opened over that scene and again with a password on a root that gets no
 * scene.
 */
#include "engine/text_editor.h"
#include "gallery/catalog.h"
#include "gallery/demo_scene.h"

namespace gallery {

void addEngine(Catalog& catalog) {
    catalog.add("engine/demo", [](Stage& stage) {
        stage.root().add<DemoScene>();
        stage.tap("throw");
        stage.expect("count", "1");
        stage.wait(1s);
    });
    catalog.add("engine/editor", [](Stage& stage) {
        stage.root().add<DemoScene>();
        stage.engine().editor().open({.text = "สวัสดีเพื่อนๆ ที่โต๊ะนี้ 🎲", .returnKey = engine::ReturnKey::Send}, {});
    });
    catalog.add("engine/editor_password", [](Stage& stage) {
        stage.engine().editor().open({.text = "482916", .title = "รหัสผ่าน", .flag = engine::InputFlag::Password}, {});
    });
}

} // namespace gallery
