// Every event record.
#pragma once

#include "Korvel.Graphics.WindowSystem/GameControllerEvents.hpp"
#include "Korvel.Graphics.WindowSystem/KeyboardEvents.hpp"
#include "Korvel.Graphics.WindowSystem/MouseEvents.hpp"
#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"
#include "Korvel.Graphics.WindowSystem/WindowEvents.hpp"
