/*
 * Draws the share of units each player holds as a bar on the gameplay screen, together with the
 * area and location numbers. Init finds the screen and config and fills everything once; after
 * that Run refreshes parts in answer to signals. A refresh first collects units per player from
 * towers and walking groups into _playerIdPerCounts, then turns those sums into cumulative
 * positions. InitializeStatusBar must come before UpdateStatusBar, because it sets up the sliders
 * that the latter moves.
 */
#include "game/Features/GameplayScreen/Systems/UiGameplaySystem.h"

#include "framework/Common/Error.h"
#include "game/Configs/ConfigBattle.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/GamePlay/UiStatusBar.h"
#include "game/UI/UiCtx.h"

#include <string>

namespace Game::Features::GameplayScreen {

using Path::Components::PathComp;
using Towers::Components::TowerComp;

void UiGameplaySystem::Init(Quib::IQuibSystemsInitData& initData) {
    // A reference cast: init data of another type throws std::bad_cast here instead of giving a
    // null to check.
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    if (!ctx.Ui()) throw Quib::Error("screen UiGameplayScreen does not exist");
    _gameplayScreen = &ctx.Ui()->Get<UI::GamePlay::UiGameplayScreen>();
    _configBattle = &ctx.Configs().Battle;
    // One slot per player id of the config, so the rebuilds in UpdateStatusBar need no new
    // allocation.
    _playerIdPerCounts.reserve(static_cast<std::size_t>(_configBattle->PlayerIdsCount()));
    InitializeStatusBar();
    UpdateLevelUi();
    UpdateStatusBar(true);
}

void UiGameplaySystem::Run() {
    if (!_locSpawnEv.IsEmpty()) {
        InitializeStatusBar();
        UpdateLevelUi();
    }
    // Stays below the spawn block, so a new location has its players set up before their shares
    // are sent.
    if (!_towerUnitsCountChangedEv.IsEmpty() || !_locSpawnEv.IsEmpty()) UpdateStatusBar(true);
    // Exact, not animated, when the screen appears.
    if (!_screenShownEv.IsEmpty() && _screenShownEv.GetAny().Is<UI::GamePlay::UiGameplayScreen>())
        UpdateStatusBar(false);
    for (const auto& ev : _towerOwnerChangedEv) {
        const int previous = ev.ToPlayerId;
        if (!PlayerHelper::IsNeutral(previous) && !IsOwnerOfAnyTower(previous)) ClearStatusBar(previous);
    }
}

void UiGameplaySystem::ClearStatusBar(int playerId) {
    _gameplayScreen->SliderStatus().ClearPlayer(playerId);
}

void UiGameplaySystem::InitializeStatusBar() {
    _playerIdPerCounts.clear();
    UI::GamePlay::UiStatusBar& bar = _gameplayScreen->SliderStatus();
    std::vector<bool>& present = _present;
    // Resets every flag and sizes the list to the config in one step; flags of the previous
    // location must not survive, or its players would keep their sliders.
    present.assign(static_cast<std::size_t>(_configBattle->PlayerIdsCount()), false);
    for (Quib::QuibEnt e : _towerFilter) {
        const int owner = _towers.Get(e).PlayerId;
        if (PlayerHelper::IsNeutral(owner)) continue;
        // Must precede the two index uses below. With 4 player ids, owners 0 to 3 pass and 4
        // throws.
        if (owner < 0 || owner >= _configBattle->PlayerIdsCount())
            throw Quib::Error("player id " + std::to_string(owner) + " has no colour");
        present[static_cast<std::size_t>(owner)] = true;
        const Color& c = _configBattle->PlayerIdToColor[static_cast<std::size_t>(owner)];
        // Runs once per tower, so an owner of three towers is added three times with the same
        // colour; AddPlayer has to accept repeats.
        bar.AddPlayer(owner, {c.R, c.G, c.B, c.A});
    }
    // A player of the previous location who owns nothing here gets no slider.
    for (int id = 0; id < _configBattle->PlayerIdsCount(); ++id)
        if (!present[static_cast<std::size_t>(id)]) bar.ClearPlayer(id);
}

void UiGameplaySystem::UpdateLevelUi() {
    // Both indices count from zero and are shown from one: area 0, location 4 reads as 1 and 5.
    _gameplayScreen->SetLevel(_locService->CurrentArea() + 1, _locService->CurrentLoc() + 1);
}

// Adds to the player's entry by linear search, which suits a handful of players. Without an entry,
// create decides: true appends one, false drops the count.
void UiGameplaySystem::AddCount(int playerId, float count, bool create) {
    for (auto& [id, value] : _playerIdPerCounts)
        if (id == playerId) {
            value += count;
            return;
        }
    if (create) _playerIdPerCounts.emplace_back(playerId, count);
}

// Rebuilds the counts from scratch, so no running total can drift from the towers and paths.
void UiGameplaySystem::UpdateStatusBar(bool withAnim) {
    _playerIdPerCounts.clear();
    for (Quib::QuibEnt e : _towerFilter) {
        const TowerComp& tower = _towers.Get(e);
        if (PlayerHelper::IsNeutral(tower.PlayerId)) continue;
        AddCount(tower.PlayerId, static_cast<float>(tower.UnitsCount), true);
    }
    // Walking units count for whoever owns the tower they left now.
    for (Quib::QuibEnt e : _pathFilter) {
        // Passing false below means that walking units never bring in a player: if the tower they
        // left is now neutral, it has no entry and they count for nobody.
        const PathComp& path = _paths.Get(e);
        // An end of the path may no longer have a tower component, and Get must not be called for
        // it.
        if (_towers.Has(path.TowerA))
            AddCount(_towers.Get(path.TowerA).PlayerId, static_cast<float>(path.UnitsAtoB->size()), false);
        if (_towers.Has(path.TowerB))
            AddCount(_towers.Get(path.TowerB).PlayerId, static_cast<float>(path.UnitsBtoA->size()), false);
    }
    float sum = 0;
    for (const auto& [id, count] : _playerIdPerCounts)
        sum += count;
    // With no units counted the division below has no meaning; the bar keeps what it showed last.
    if (sum == 0) return;
    float running = 0;
    int order = static_cast<int>(_playerIdPerCounts.size());
    // Positions are cumulative and the order falls to zero. Counts of 30 and 10 give sum 40: the
    // first player gets 0.75 with order 1, the second 1.0 with order 0.
    for (const auto& [id, count] : _playerIdPerCounts) {
        running += count / sum;
        --order;
        _gameplayScreen->SetStatusBar(id, running, order, withAnim);
    }
}

bool UiGameplaySystem::IsOwnerOfAnyTower(int playerId) {
    for (Quib::QuibEnt e : _towerFilter)
        if (_towers.Get(e).PlayerId == playerId) return true;
    return false;
}

} // namespace Game::Features::GameplayScreen
