#pragma once

namespace Game {

enum class EFeaturesGroupId { Main = 0 };

} // namespace Game
