/*
 * Draws the scene into a picture and then shows it. DrawPicture gathers what the drawables submit,
 * then draws solid meshes, circles, blended meshes and puffs in that order. ShowPicture needs the
 * target and the atmosphere that DrawPicture left behind, so it can't come first.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace Engine {

void SceneRenderer::DrawPicture(const Camera& camera, Vec2Int size) {
    _list.Clear();
    for (Drawable* drawable : Drawable::All()) drawable->Guarded("drawing", [&] { drawable->Submit(_list); });
    const View view(camera.ViewMatrix(), camera.ProjectionMatrix(), size);
    _meshes.Prepare(_list, view);

    if (!_target || _target->Picture().Size() != size) _target.emplace(size);
    _target->Bind();
    const Color& background = _list.atmosphere.background;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    _meshes.DrawSolid();

    // Blended things are still tested against the solid ones but don't hide each other by depth.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _spots.DrawCircles(_list.circles, view);
    _meshes.DrawBlended();
    _spots.DrawPuffs(_list.puffs, view);
    glDisable(GL_BLEND);
    // glClear obeys this mask too, so without this the next picture would keep the old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::ShowPicture() const {
    _finish.Use();
    _finish.Set("pixel", 1.0f / Vec2(_target->Picture().Size()));
    _finish.Set("vignette", _list.atmosphere.background.WithAlpha(_list.atmosphere.vignette));
    _target->Picture().Bind();
    _noVertices.Bind();
    Gl::DrawVertices(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Engine
