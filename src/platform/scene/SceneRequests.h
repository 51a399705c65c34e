#pragma once

/// The loop's side of `Scenes`. For the engine only.
namespace zorbel::SceneRequests {

void RunNextRequest();
/// The loaded scenes first, then what is kept across loads, so that managers outlive those who call them.
void DestroyEverything();

} // namespace zorbel::SceneRequests
