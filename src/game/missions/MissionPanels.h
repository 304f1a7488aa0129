#pragma once
// The home screen's parts of the missions: the daily-mission panel (today's
// three rows, the bar of claims with the bonus, the counter), the
// achievement panel (the twelve lines with their claim buttons), the
// achievement button on the title bar, and the daily-mission button's badge
// and press. Buttons a scripted player finds by name: "ClaimMission1" to
// "ClaimMission3", "Achievements", "ClaimAchievement1" to
// "ClaimAchievement12", "CloseAchievements".

namespace engine {
class Object;
}

namespace game {

class HomeScreenManager;

class MissionPanels {
 public:
  /// Builds the daily-mission panel under `safe` (the panel the home screen
  /// opens as `dailyMission`) and the achievement panel under `overlay`,
  /// and wires the home view's "Missions" button and the title bar.
  static void Build(engine::Object& safe, engine::Object& overlay, engine::Object& fade,
                    HomeScreenManager& home);
};

}  // namespace game
