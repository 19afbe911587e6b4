#pragma once

namespace lf {

struct GameTables;
class Templates;
class UiMainMenu;

// Registers the login calendar over its reward tables.
void RegisterCalendar(Templates& templates, const GameTables& tables);
// The main screen's calendar button opens the calendar, runs the calendar's daily step and keeps its
// badge; the daily quest manager queues the calendar on the day an entry opens.
void WireCalendar(UiMainMenu& menu);

}  // namespace lf
