// The lobby's preview template, registered at kPreviewTemplatePath: a root carrying the preview
// component, the root its miniature's buildings go under, and a building site (a crane over a
// fenced lot) standing where the next stage's city will be.
#pragma once

namespace skyline::content {

inline constexpr const char* kPreviewTemplatePath = "Prefabs/Lobby/StagePreview";

void RegisterLobbyTemplates();

} // namespace skyline::content
