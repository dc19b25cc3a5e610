// The lobby's preview template, registered at kPreviewTemplatePath: a root carrying the preview
// component, the root its miniature's buildings go under, and a padlock on a plinth standing where
// the next stage's city will be.
#pragma once

namespace skyline::content {

inline constexpr const char* kPreviewTemplatePath = "Prefabs/Lobby/StagePreview";

void RegisterLobbyTemplates();

} // namespace skyline::content
