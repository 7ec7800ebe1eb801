/*
 * Carries one first-steps milestone to AnalyticSystem, which hands its step to the analytics
 * manager.
 */
#pragma once

#include "framework/Ecs/QuibEntryKinds.h"
#include "game/Globals/EAnalyticFirstSteps.h"

namespace Game::Features::Analytics::Events {

// Report a first-steps milestone.
struct ReportCurrentFirstStepCmd : Quib::Signal {
    EAnalyticFirstSteps AnalyticsStep = EAnalyticFirstSteps::LocStarted;

    // Replaces the default step, which would otherwise be reported as LocStarted.
    void Set(EAnalyticFirstSteps analyticsStep) { AnalyticsStep = analyticsStep; }
};

} // namespace Game::Features::Analytics::Events
