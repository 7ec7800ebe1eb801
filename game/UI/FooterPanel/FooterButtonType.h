/*
 * Identifies a footer button, and through it the screen it opens.
 */
#pragma once

namespace Game::UI::FooterPanel {

enum class FooterButtonType { Shop = 0, Upgrade = 1, Fight = 2 };

} // namespace Game::UI::FooterPanel
