/*
 * Builds a scene that exercises the drawing core: styled and mixed-script text, gray and blurred
 * images, a coloured mesh, and a button that throws an animated chip with a sound. The constructor
 * first lays the background and a centred node of the design size, then hangs the panels and the
 * button on that node, so their fixed coordinates hold on any display size. A tap on the button
 * leads to throwChip, which also raises the count shown beside the mesh.
 */
#include "gallery/demo_scene.h"

#include "core/display.h"
#include "core/drawing_custom.h"
#include "core/drawing_image.h"
#include "core/sound.h"

#include <array>

namespace gallery {

namespace {

using namespace core;

constexpr Color kCream = Color::hex(0xfff4dc);
constexpr Color kGold = Color::hex(0xffd76a);
constexpr Color kLilac = Color::hex(0xd2bdf5);

DrawingBase& addText(DrawingBase& parent, std::string text, const TextOptions& options) {
    return parent.add<DrawingImage>(std::make_shared<ResText>(std::move(text), options));
}

DrawingBase& addPanel(DrawingBase& parent, const Rect& rect) {
    // The 32-wide insets keep the panel's corners unstretched at whatever size the rect asks for.
    auto& panel = parent.add<DrawingImage>("common/panel.png", ImageOptions{.grid9 = Insets{32, 32, 32, 32}});
    return panel.setSize(rect.size()).pos(rect.origin());
}

DrawingBase& addStage(DrawingBase& scene) {
    scene.setSize(display().size());
    scene.add<DrawingImage>("lobby/lobby_scenebg.jpg").setFillParent();
    // Only the background fills the display. The node returned keeps the design size and is
    // centred over it.
    return scene.add<DrawingEmpty>().setSize(engine::kDesignSize).align(kAlignCenter);
}

/// A fan whose rim runs through the colours of the chips.
Mesh colorWheel(float radius) {
    constexpr std::array kRim{0xe5484d, 0xffb224, 0x46c35f, 0x12a5b8, 0x3e7bfa, 0xb558e8};
    Mesh mesh{.renderType = kRenderTriangleFan, .vertices = {{}}, .indices = {0}, .colors = {{}}};
    // Runs one step past the last colour to close the fan: six colours give seven rim points 60
    // degrees apart, the last lying on the first with the same colour. With the centre at index 0
    // that makes eight vertices.
    for (std::size_t corner = 0; corner <= kRim.size(); ++corner) {
        // Takes the index before the vertex is added, while the size still equals the new vertex's
        // position.
        mesh.indices.push_back(static_cast<std::uint16_t>(mesh.vertices.size()));
        mesh.vertices.push_back(Affine::rotation(360.0F * static_cast<float>(corner) / kRim.size())({0, -radius}));
        mesh.colors.push_back(engine::Tint::of(Color::hex(kRim[corner % kRim.size()])));
    }
    return mesh;
}

} // namespace

DemoScene::DemoScene() : m_stage(addStage(*this)) {
    addTexts();
    addPrograms();
    addMesh();
    addButton();
}

void DemoScene::addTexts() {
    auto& panel = addPanel(m_stage, {60, 50, 560, 470});
    addText(panel, "ยินดีต้อนรับสู่วงไพ่", {.fontName = "bold outline", .fontSize = 48, .color = kGold}).pos(36, 26);
    addText(panel,
            "คืนนี้เพื่อนๆ นั่งล้อมวงกันใต้แสงโคม ผู้ใหญ่ชวนเล่นดัมมี่ น้องๆ ลุ้นไฮโล ใครน็อคก่อนรับชิปไปทั้งกอง "
            "ที่นี่มีที่ว่างให้คุณเสมอ",
            {.size = {488, 0}, .fontSize = 28, .color = kCream, .multiLines = kTextMultiLines})
        .pos(36, 112);
    addText(panel, "ปี่ ปี๊บ ฟื้น น้ำ ญู ฎุ  1,284,500", {.fontName = "bold", .fontSize = 30, .color = kCream}).pos(36, 290);
    addText(panel, "Wong Phai  欢迎光临  🏮🎲🎉", {.fontSize = 28, .color = kLilac}).pos(36, 346);
    addText(panel, "เงื่อนไขการใช้งาน", {.fontName = "underline", .fontSize = 22, .color = kLilac}).pos(36, 402);
}

void DemoScene::addPrograms() {
    auto& panel = addPanel(m_stage, {660, 50, 560, 240});
    // Places the caption and the picture at the same horizontal offset and returns the picture, so
    // that an effect can be applied to it alone.
    const auto portrait = [&](const char* caption, float x) -> DrawingImage& {
        addText(panel, caption, {.fontSize = 22, .color = kLilac}).align(kAlignBottom, x, 22);
        auto& image = panel.add<DrawingImage>("common/female.png");
        image.setSize(140, 140).align(kAlignTop, x, 32);
        return image;
    };
    portrait("ปกติ", -170);
    portrait("สีเทา", 0).setGray(true);
    portrait("เบลอ", 170).setBlur(6, 4);
}

void DemoScene::addMesh() {
    auto& panel = addPanel(m_stage, {660, 320, 560, 200});
    panel.add<DrawingCustom>(colorWheel(76)).pos(110, 100);
    // Kept in a member because throwChip rewrites the text with each tap.
    m_count = addText(panel, "0", {.fontName = "bold", .fontSize = 72, .color = kGold}).align(kAlignCenter, 60, 0);
    m_count->setName("count");
}

void DemoScene::addButton() {
    auto& button = m_stage.add<DrawingImage>(atlas("pintu/popu")["popu.public.lobby_btn_confirm.png"]);
    button.align(kAlignBottomLeft, 60, 60).setName("throw");
    addText(button, "โยนชิป", {.fontName = "bold outline", .fontSize = 32, .color = kCream}).align(kAlignCenter, 0, -3);
    // Touches that are not taps are ignored, so one press does not throw several chips.
    button.setEventTouch({*this, [this](const TouchEvent& touch) {
                              if (touch.isTap())
                                  throwChip();
                          }});
}

void DemoScene::throwChip() {
    Sound::playEffect("ogg/audio_chipmove.ogg");
    m_chip = m_stage.add<DrawingImage>("common/chip.png").pos(320, 584);
    // The translation is relative to the chip's position: from (320, 584) it comes to rest at
    // (1100, 388), over the mesh panel, after overshooting a little as BackOut does.
    m_chip->addPropTranslate(0, {.duration = 900ms, .to = {780, -196}, .ease = Ease::BackOut});

    // The cast holds because m_count comes from addText, which makes a DrawingImage over a
    // ResText. Whatever replaces it must keep to both types.
    auto& count = static_cast<DrawingImage&>(*m_count);
    count.getRes<ResText>().setText(std::to_string(++m_taps));
    // The node does not take the new text's size by itself here, so it is set again, as when 9
    // becomes the wider 10.
    count.setSize(count.getResSize());
}

} // namespace gallery
