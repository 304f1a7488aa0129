#pragma once
/// \file RendererTextMeasure.h
/// Text widths from the renderer's font, for wrapping UI texts exactly as they
/// will be drawn. Register one when a renderer exists:
///
///     runtime.SetService<ui::TextMeasure>(std::make_unique<ui::RendererTextMeasure>(renderer));
///
/// The renderer must outlive it (give the runtime the renderer first).

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class RendererTextMeasure : public TextMeasure {
 public:
  explicit RendererTextMeasure(Renderer& renderer) : renderer_(renderer) {}
  /// Measures at a fixed pixel size and scales: text width grows linearly with size.
  float Width(std::string_view utf8, float size) const override {
    constexpr float kProbePixels = 64.0f;
    return renderer_.MeasureText(utf8, kProbePixels).x * (size / kProbePixels);
  }

 private:
  Renderer& renderer_;
};

}  // namespace engine::ui
