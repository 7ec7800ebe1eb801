/*
 * Leads the player through two tutorial battles and a closing step, as a state machine of steps
 * and sub-steps. Run calls the handler of the current step, and sub-step handlers are polled until
 * the signal they wait for is there; then they set up finger, bubble and enemy for the next lesson
 * and return true. The step number is loaded from the tutorial service and moved on there at the
 * end of each battle, while the sub-step lives only in this system, so a restart begins the
 * battle's lessons anew. A battle decided early jumps to its last sub-step.
 */
#include "game/Features/Tutorial/Systems/TutorialSystem.h"

#include "engine/Localization/Localization.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/UiCtx.h"
#include "game/World/Tutor/WorldFinger.h"
#include "game/World/Tutor/WorldGuidePanel.h"
#include "game/World/Tutor/WorldTutor.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldTower.h"

#include <string>

namespace Game::Features::Tutorial::Systems {

namespace {

constexpr std::string_view TutorStringTable = "TutorStringTable";
// Stand in for tower positions when no fitting view is found, so the finger and bubble still get a
// point.
constexpr Engine::Vec2 NoPlayerTower{-5.f, 0.f};
constexpr Engine::Vec2 NoTurret{6.f, 0.f};
constexpr Engine::Vec2 FingerParking{0.f, -15.f};
// The view id of the tower whose capture the second tutorial battle waits for.
constexpr int SecondBattleTargetViewId = 2;

} // namespace

void TutorialSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _configBattle = &ctx.Configs().Battle;
    if (!ctx.Ui()) throw Quib::Error("screen UiGameplayScreen does not exist");
    _gameplayScreen = &ctx.Ui()->Get<UI::GamePlay::UiGameplayScreen>();
    _world = ctx.World();
    // The world is required here, as the finger, guide panel and path of the lessons belong to it.
    if (!_world) throw Quib::Error("TutorialSystem needs the world context");
    _worldTutor = &_world->WorldTutor();
    World::Tutor::WorldGuidePanel* panel = &_worldTutor->GuidePanel();
    // Both callbacks hold raw pointers, and the text arrives through an asynchronous answer, so
    // the localization and the panel must outlive the hints.
    if (Engine::Localization* localization = ctx.Localization())
        _hints = TutorHints(
            [localization](std::string key, TutorHints::Answer answer) {
                localization->GetLocalizedStringAsync(std::string(TutorStringTable), std::move(key),
                                                      std::move(answer));
            },
            [panel](const std::string& text) { panel->SetText(text); });

    // The position in these tables is the step or sub-step number, so reordering entries changes
    // what a stored step number means.
    _stepHandlers = {&TutorialSystem::HandleStep1, &TutorialSystem::HandleStep2, &TutorialSystem::HandleEnd};
    _subStepHandlers[0] = {&TutorialSystem::HandleStep1_0, &TutorialSystem::HandleStep1_1,
                           &TutorialSystem::HandleStep1_2, &TutorialSystem::HandleStep1_3,
                           &TutorialSystem::HandleStep1_4, &TutorialSystem::HandleStep1_5};
    _subStepHandlers[1] = {&TutorialSystem::HandleStep2_0, &TutorialSystem::HandleStep2_1,
                           &TutorialSystem::HandleStep2_2, &TutorialSystem::HandleStep2_3};
    _subStepHandlers[2] = {&TutorialSystem::EndTutor};
    _currentSubStep = 0;
    // Read once. From here on the system counts its own steps, and the battle endings move the
    // service's number along in the same run.
    _currentStep = _tutorService->CurrStep();
}

void TutorialSystem::Run() {
    if (_tutorService->IsCompleted()) return;
    // Guards the table lookup below against a stored number outside the known steps.
    if (_currentStep < 0 || _currentStep >= StepsCount) return;
    // Must come before the handler call: the last sub-step then runs in this same pass and still
    // sees the end-of-battle signal.
    SkipToBattleEndIfDecided();
    if ((this->*_stepHandlers[static_cast<std::size_t>(_currentStep)])()) {
        _currentSubStep = 0;
        ++_currentStep;
    }
}

// A battle can be decided before its lessons are through (won without ever cutting a path, say). The
// lessons left would wait on the next copy of the same location, and a won battle would be played
// again and again; so the end of the battle ends its step as the last sub-step would.
void TutorialSystem::SkipToBattleEndIfDecided() {
    if (_humanEndGameEv.IsEmpty() || _currentStep >= BattleStepsCount) return;
    // Six sub-steps in the first battle give 5, the one that waits for the battle's end. Being
    // there already means there is nothing to skip.
    const int last = static_cast<int>(_subStepHandlers[static_cast<std::size_t>(_currentStep)].size()) - 1;
    if (_currentSubStep >= last) return;
    _worldTutor->StopAnim();
    SetActive(_worldTutor->WorldFinger().Handle(), false);
    SetActive(_worldTutor->WorldPath().Handle(), false);
    _hiddenTowers.clear();
    // An early lesson may have switched the enemy off, and the sub-step that would switch it on
    // again is being skipped.
    _enemyService->SetActiveEnemy(true);
    _currentSubStep = last;
}

// Runs at most one handler per call, so the next sub-step looks at signals from the following run
// on. Returns true once the last sub-step is through, which tells Run to change the step.
bool TutorialSystem::HandleSubSteps(const std::vector<Handler>& handlers) {
    const int count = static_cast<int>(handlers.size());
    if (_currentSubStep >= count) return true;
    if (!(this->*handlers[static_cast<std::size_t>(_currentSubStep)])()) return false;
    ++_currentSubStep;
    return _currentSubStep >= count;
}

// Step 1: the first tutorial battle teaches the drag, then the swipe.

bool TutorialSystem::HandleStep1_0() {
    if (_locSpawnEv.IsEmpty()) return false;
    _screenShowCmd.AddNf().Set<UI::Main::UiFightScreen>(true);
    _enemyService->SetActiveEnemy(false);
    // Only the player's tower and the turret to take stay in sight.
    _hiddenTowers.clear();
    for (Quib::QuibEnt e : _towerFilter) {
        const int owner = _towers.Get(e).PlayerId;
        // Neutral turrets stay visible because the first lesson is to take one; neutral towers
        // without a turret are hidden with the enemy's.
        const bool hide =
            PlayerHelper::IsEnemy(owner) || (PlayerHelper::IsNeutral(owner) && !_towerTurrets.Has(e));
        if (!hide) continue;
        if (World::WorldTower* view = ViewOf(e)) {
            view->Object().SetActive(false);
            // Handles are kept rather than pointers, so a view that no longer resolves when the
            // towers are shown again is passed over.
            _hiddenTowers.push_back(view->Handle());
        }
    }
    return true;
}

bool TutorialSystem::HandleStep1_1() {
    // Waits for the start of the battle, not just the spawn, before the finger shows the drag from
    // the player's tower to the turret.
    if (_battleStartEv.IsEmpty()) return false;
    const Engine::Vec2 a = PlayerTowerPoint();
    const Engine::Vec2 b = LastTurretPoint();
    _worldTutor->WorldFinger().IsActiveFingerDown(false);
    _worldTutor->SetFingerPos(FingerParking);
    _worldTutor->FingerDownAndMoveWithPath(a, b);
    ShowText("step1_1");
    ShowPanel({b.x, b.y + BubbleAboveTurret});
    return true;
}

bool TutorialSystem::HandleStep1_2() {
    // The first path created counts as the lesson learnt, whichever towers it joins.
    if (_pathCreateEv.IsEmpty()) return false;
    _worldTutor->StopAnim();
    SetActive(_worldTutor->WorldPath().Handle(), false);
    HideBubble();
    SetActive(_worldTutor->WorldFinger().Handle(), false);
    return true;
}

bool TutorialSystem::HandleStep1_3() {
    // Reacts to a change of owner of any tower; the captured one is not looked up.
    if (_towerOwnerChangedEv.IsEmpty()) return false;
    SetActive(_worldTutor->WorldFinger().Handle(), true);
    ShowText("step1_3");
    const Engine::Vec2 turret = LastTurretPoint();
    ShowPanel({turret.x, turret.y + BubbleAboveTurret});
    // The towers hidden at the spawn return now, before the lesson on cutting a path.
    for (Engine::ObjectHandle h : _hiddenTowers)
        SetActive(h, true);
    _hiddenTowers.clear();

    Engine::Scene& scene = _world->Scene();
    for (Quib::QuibEnt e : _pathFilter) {
        const World::WorldPath* view = _paths.Get(e).View.Get(scene);
        if (!view) {
            // A path is already gone: no cutting lesson, the battle goes on at once.
            _worldTutor->StopAnim();
            SetActive(_worldTutor->WorldFinger().Handle(), false);
            _enemyService->SetActiveEnemy(true);
            // Goes from 3 to 5, past the cutting lesson to the wait for the battle's end. It
            // returns false because true would add one more, reach 6 and end the step without that
            // wait or the saved step number.
            _currentSubStep += 2;
            return false;
        }
        // Across the middle of the drawn line.
        const Engine::LineRenderer* line = view->Line(view->GetParts().OneLine);
        // The midpoint of the line's first two positions: (0, 0) and (4, 2) give (2, 1), and the
        // finger then swipes from (1, 1) to (3, 1). Without a line the position of the path object
        // is used.
        const Engine::Vec2 mid = line ? (line->GetPosition(0).XY() + line->GetPosition(1).XY()) * 0.5f
                                      : view->Object().Position().XY();
        _worldTutor->FingerDownAndMoveWithTrail(mid - Engine::Vec2{1.f, 0.f}, mid + Engine::Vec2{1.f, 0.f});
    }
    return true;
}

bool TutorialSystem::HandleStep1_4() {
    if (_pathRemoveEv.IsEmpty()) return false;
    _worldTutor->StopAnim();
    SetActive(_worldTutor->WorldFinger().Handle(), false);
    // The enemy has been idle since the spawn and starts to act once a path has been removed.
    _enemyService->SetActiveEnemy(true);
    ShowText("step1_4");
    const Engine::Vec2 turret = LastTurretPoint();
    ShowPanel({turret.x, turret.y + BubbleAboveTurret});
    return true;
}

bool TutorialSystem::HandleStep1_5() {
    if (_humanEndGameEv.IsEmpty()) return false;
    HideBubble();
    // Moves the stored step on, so a later start resumes with the second battle. Run raises the
    // system's own counter when this returns true.
    _tutorService->NextStep();
    return true;
}

// Step 2: the second tutorial battle teaches levels; a wall holds the way until the player's tower grows.

bool TutorialSystem::HandleStep2_0() {
    // Spawn and battle start may come in different runs. This part does not return, so it works
    // whether they arrive apart or together.
    if (!_locSpawnEv.IsEmpty()) {
        _gameplayScreen->SetActiveBackToMenuBtn(false);
        _screenShowCmd.AddNf().Set<UI::Main::UiFightScreen>(true);
        _screenShowCmd.AddNf().Set<UI::FooterPanel::UiFooterPanel>(true);
    }
    if (_battleStartEv.IsEmpty()) return false;
    _enemyService->SetActiveEnemy(false);
    ShowText("step2_0");
    for (Quib::QuibEnt e : _towerFilter) {
        if (!PlayerHelper::IsNeutral(_towers.Get(e).PlayerId)) continue;
        if (const World::WorldTower* view = ViewOf(e)) {
            const Engine::Vec2 p = view->Position();
            ShowPanel({p.x, p.y + BubbleAboveTower});
        }
        // The bubble belongs to the first neutral tower in filter order; the others are not looked
        // at.
        break;
    }
    return true;
}

bool TutorialSystem::HandleStep2_1() {
    if (_towerOwnerChangedEv.IsEmpty()) return false;
    const World::WorldTower* view = ViewOf(_towerOwnerChangedEv.GetAny().Tower);
    // Captures of other towers do not advance the lesson. The id compared is that of the view, not
    // of the entity.
    if (!view || view->Id() != SecondBattleTargetViewId) return false;
    ShowText("step2_1");
    const Engine::Vec2 p = view->Position();
    ShowPanel({p.x, p.y + BubbleAboveTower});
    return true;
}

bool TutorialSystem::HandleStep2_2() {
    if (_towerLevelChangeEv.IsEmpty()) return false;
    const Quib::QuibEnt tower = _towerLevelChangeEv.GetAny().Tower;
    // A level change of an enemy or neutral tower does not count, nor does one whose tower is
    // already gone.
    if (!_towers.Has(tower) || !PlayerHelper::IsPlayer(_towers.Get(tower).PlayerId)) return false;
    ShowText("step2_2");
    if (const World::WorldTower* view = ViewOf(tower)) {
        const Engine::Vec2 p = view->Position();
        ShowPanel({p.x, p.y + BubbleAboveTower});
    }
    // The player's tower has grown, so the way is opened and the enemy woken together. With no
    // current location the lesson still goes on.
    if (World::WorldLoc* loc = _world->CurrentLoc()) loc->DestroyTutorObstacles();
    _enemyService->SetActiveEnemy(true);
    return true;
}

bool TutorialSystem::HandleStep2_3() {
    if (_humanEndGameEv.IsEmpty()) return false;
    HideBubble();
    _tutorService->NextStep();
    return true;
}

// The end: the location after the tutorial stands; from here on the game is the ordinary one.
bool TutorialSystem::EndTutor() {
    // Waits for the next location, so the back button and the header do not return while the last
    // tutorial battle still stands.
    if (_locSpawnEv.IsEmpty()) return false;
    // From the next run on, Run returns at its first check, so this handler is not reached again.
    _tutorService->SetTutorComplete(true);
    _gameplayScreen->SetActiveBackToMenuBtn(true);
    // The header is shown only at start while the tutorial is done; without this the balances would
    // stay out of sight until the next start.
    _screenShowCmd.AddNf().Set<UI::HeaderPanel::UiHeaderPanel>(false);
    return true;
}

void TutorialSystem::ShowPanel(Engine::Vec2 target) {
    _worldTutor->GuidePanel().ShowPanel(target);
}

void TutorialSystem::HideBubble() {
    SetActive(_worldTutor->GuidePanel().Handle(), false);
}

void TutorialSystem::SetActive(Engine::ObjectHandle h, bool active) {
    // A handle that resolves to nothing is ignored, so callers need not check whether the object
    // still exists.
    if (Engine::SceneObject* o = _world->Scene().Get(h)) o->SetActive(active);
}

// Null for an entity without a tower component or without a view; callers must test the result.
World::WorldTower* TutorialSystem::ViewOf(Quib::QuibEnt tower) {
    if (!_towers.Has(tower)) return nullptr;
    return _towers.Get(tower).View.Get(_world->Scene());
}

// With several turrets the last one in filter order that has a view wins. Turrets without a view
// do not change the point.
Engine::Vec2 TutorialSystem::LastTurretPoint() {
    Engine::Vec2 point = NoTurret;
    for (Quib::QuibEnt e : _towerTurretFilter)
        if (const World::WorldTower* view = ViewOf(e)) point = view->StartEndPointPosition();
    return point;
}

// Follows the same rule as LastTurretPoint, limited to towers of the player: the last one with a
// view gives the start of the drag.
Engine::Vec2 TutorialSystem::PlayerTowerPoint() {
    Engine::Vec2 point = NoPlayerTower;
    for (Quib::QuibEnt e : _towerFilter)
        if (PlayerHelper::IsPlayer(_towers.Get(e).PlayerId))
            if (const World::WorldTower* view = ViewOf(e)) point = view->StartEndPointPosition();
    return point;
}

} // namespace Game::Features::Tutorial::Systems
