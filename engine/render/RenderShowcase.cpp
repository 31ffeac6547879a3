/*
 * Builds a demo scene of ships, waves, spray and a text panel. Register hands SceneManager a
 * builder that runs Build, which fills the scene with world renderers and adds a ShowcaseOverlay
 * last. World objects are layered by their sorting order, while the overlay registers a callback
 * with RenderSystem and paints its panel and labels after them, in output pixels.
 */
#include "engine/render/RenderShowcase.h"

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"

namespace engine {

namespace {

// Falls back to white when FromHex gives no colour, so a mistyped code shows up white and the
// scene still builds.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::White()); }

// Nine pieces, so the frame keeps its width however large the panel is.
void DrawNineSlice(RenderDevice& device, const Sprite& sprite, const RectF& dst) {
    // The border is used in the units of dst and is not scaled with it, so dst has to be at least
    // left + right wide and top + bottom high, or the middle pieces get a negative size.
    const Sprite::Border b = sprite.GetBorder();
    const RectF uv = sprite.UvRect();
    // Four cut lines bound three strips. With dst.x 100, a width of 300 and borders of 24 they are
    // 100, 124, 376 and 400, so the middle takes the remaining 252.
    const float xs[4] = {dst.x, dst.x + b.left, dst.Right() - b.right, dst.Right()};
    const float ys[4] = {dst.y, dst.y + b.top, dst.Bottom() - b.bottom, dst.Bottom()};
    // The same cuts in texture coordinates, allowing for a sprite that covers just part of its
    // texture: a border of 24 in a sprite 96 wide spanning u 0.5 to 1.0 puts the first cut at 0.5
    // + 0.5 * 24 / 96 = 0.625.
    const float us[4] = {uv.x, uv.x + uv.w * b.left / sprite.Width(), uv.Right() - uv.w * b.right / sprite.Width(), uv.Right()};
    const float vs[4] = {uv.y, uv.y + uv.h * b.top / sprite.Height(), uv.Bottom() - uv.h * b.bottom / sprite.Height(), uv.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Quad q;
            q.texture = sprite.GetTexture().get();
            q.corners = RenderDevice::RectCorners({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]});
            q.uv = {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            device.DrawQuad(q);
        }
    }
}

// The interface part of the showcase, drawn as an overlay over the world like a canvas.
class ShowcaseOverlay final : public Component {
protected:
    void OnEnable() override {
        // The callback captures this, so the entry must be gone before the component is; OnDisable
        // removes it by the id kept here.
        overlay_ = RenderSystem::AddOverlay(0, [this](RenderDevice& device) { Draw(device); });
    }
    void OnDisable() override { RenderSystem::RemoveOverlay(overlay_); }

private:
    void Draw(RenderDevice& device) {
        const SizeI out = device.OutputSize();
        // Laid out at the 1920x1080 reference and scaled to the output.
        const float scale = static_cast<float>(out.height) / 1080.0f;
        const SpritePtr panel = SpriteRegistry::Get("ui/panel_parchment_b24");
        // The scale comes from the height alone: at 1280x720 it is 0.667, so the panel starts at x
        // 693 and is 533 wide. The output's width plays no part.
        const RectF box{1040 * scale, 80 * scale, 800 * scale, 560 * scale};
        DrawNineSlice(device, *panel, box);

        TextSettings title;
        title.fontSize = 44;
        title.style = FontStyle::Bold;
        title.color = Hex("#1b2a3a");
        // The panel's 800 less a margin of 40 on both sides, which puts the centred title in the
        // middle of the panel. Sizes in the settings stay in reference units, because the scale is
        // passed to Draw separately.
        title.width = 720;
        title.horizontal = HorizontalAlignment::Center;
        TextRenderer::Draw(device, titleLabel_.Update("Harbour of Velmora", title), {box.x + 40 * scale, box.y + 40 * scale}, scale);

        TextSettings body = title;
        body.fontSize = 28;
        body.style = FontStyle::Regular;
        body.horizontal = HorizontalAlignment::Left;
        body.lineSpacing = 10;
        TextRenderer::Draw(device,
                           bodyLabel_.Update("Sell <color=#3f9a4a>12 wood</color> for <b>96 gold</b>, "
                                             "<color=#c9472b>taxes 8%</color>. Old price <s>110 gold</s>.\n"
                                             "Press <sprite name=\"xbox_a\"> to trade, then sail on. "
                                             "<alpha=#60>The rest of this line is still being typed.",
                                             body),
                           {box.x + 40 * scale, box.y + 120 * scale}, scale);

        TextSettings note = body;
        note.fontSize = 22;
        note.horizontal = HorizontalAlignment::Right;
        note.vertical = VerticalAlignment::Bottom;
        // The box starts 420 down and is 100 high, so bottom alignment ends the text at 520, 40
        // above the panel's lower edge at 560.
        note.height = 100;
        note.color = Hex("#6b4527");
        TextRenderer::Draw(device, noteLabel_.Update("Broken <tags stay as text>\nright and bottom aligned", note),
                           {box.x + 40 * scale, box.y + 420 * scale}, scale);

        TextSettings light;
        light.fontSize = 36;
        light.color = Hex("#fff6e0");
        TextRenderer::Draw(device, captionLabel_.Update("Day 12 <color=#e3c14b>\u2600</color> calm sea", light),
                           {40 * scale, 30 * scale}, scale);
    }

    // Meaningful between OnEnable and OnDisable. 0 matches no overlay, as RenderSystem numbers
    // them from 1.
    int overlay_ = 0;
    TextLayout titleLabel_;
    TextLayout bodyLabel_;
    TextLayout noteLabel_;
    TextLayout captionLabel_;
};

// The sprite's name is both the object's name and the registry key. Returns the renderer so that
// the caller can go on to flip or tint it.
SpriteRenderer* Place(const char* sprite, Vector3 at, int order, float scale = 1.0f) {
    GameObject* go = GameObject::Create(sprite);
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    auto* r = go->AddComponent<SpriteRenderer>(SpriteRegistry::Get(sprite));
    r->SetSortingOrder(order);
    return r;
}

}  // namespace

void RenderShowcase::Register() { SceneManager::RegisterScene(kSceneName, [] { Build(); }); }

void RenderShowcase::Build() {
    SpriteRegistry::InstallTextSprites();
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5.4f);
    camera->SetBackgroundColor(Hex("#2f86b5"));

    // Shallows and foam stripes drawn as lines across the sea.
    for (int i = 0; i < 4; ++i) {
        auto* wave = GameObject::Create("Wave")->AddComponent<LineRenderer>();
        // The four lines climb from y -4.6 to -3.55 while their width shrinks from 0.12 to 0.06.
        const float y = -4.6f + 0.35f * static_cast<float>(i);
        wave->SetPositions({{-10, y, 0}, {-5, y + 0.15f, 0}, {0, y, 0}, {5, y + 0.15f, 0}, {10, y, 0}});
        wave->SetWidth(0.12f - 0.02f * static_cast<float>(i));
        wave->SetColor(Hex(i == 0 ? "#6cc3d5" : "#d9f2f5").WithAlpha(0.8f));
        // Below the ships' orders of 1 and 2, so the sea stays under them.
        wave->SetSortingOrder(-10);
    }
    // A dotted route between two harbours.
    auto* route = GameObject::Create("Route")->AddComponent<LineRenderer>();
    route->SetPositions({{-8, -2.5f, 0}, {-6, -0.5f, 0}, {-3.5f, 0.2f, 0}, {-1, -1.2f, 0}});
    route->SetWidth(0.06f);
    route->SetColor(Hex("#fff6e0"));

    Place("ship_sloop", {-6.5f, -3.2f, 0}, 2, 1.5f);
    SpriteRenderer* ghost = Place("ship_sloop", {-2.5f, -3.2f, 0}, 2, 1.5f);
    ghost->SetFlipX(true);
    ghost->SetOneColorStrength(0.6f);  // half way through a build reveal
    // Order 1 already puts this ship behind the two at order 2. Its z of 1 would count only
    // against renderers of the same layer and order.
    SpriteRenderer* tinted = Place("ship_sloop", {0.5f, -3.4f, 1}, 1, 1.0f);
    tinted->SetColor(Color(1.0f, 0.8f, 0.8f, 0.7f));
    tinted->GetTransform()->SetRotation(-12.0f);
    for (int i = 0; i < 6; ++i) {
        // The scale grows from 1.0 to 1.5. Order and z are equal, so creation decides, and a
        // later, larger piece lies over the one before it where they touch.
        Place("res_wood", {-8.5f + 0.8f * static_cast<float>(i), 2.6f, 0}, 3, 1.0f + 0.1f * static_cast<float>(i));
    }

    GameObject* sparks = GameObject::Create("Spray");
    sparks->GetTransform()->SetPosition({-5.3f, -3.0f, 0});
    ParticleEmitter::Settings spray;
    spray.direction = 90.0f;
    spray.spread = 120.0f;
    spray.speedMin = 1.0f;
    spray.speedMax = 3.0f;
    spray.gravity = {0.0f, -4.0f};
    spray.lifetimeMin = 1.5f;
    spray.lifetimeMax = 2.5f;
    spray.startColor = Hex("#d9f2f5");
    spray.endColor = Hex("#6cc3d5").WithAlpha(0.0f);
    spray.startSize = 0.12f;
    spray.endSize = 0.04f;
    auto* emitter = sparks->AddComponent<ParticleEmitter>(spray);
    emitter->SetSortingOrder(5);  // spray flies in front of the hull
    emitter->Emit(60);

    // Covers the world whatever the sorting orders above, because overlays run after the world
    // pass.
    GameObject::Create("Overlay")->AddComponent<ShowcaseOverlay>();
}

}  // namespace engine
