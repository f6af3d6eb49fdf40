#pragma once
// The whole shell layer: started programs, documents, window titles, the single instance, sounds, help and the web
// page.

#include "platform/shell/child_processes.h"
#include "platform/shell/document_slot.h"
#include "platform/shell/help.h"
#include "platform/shell/single_instance.h"
#include "platform/shell/sound.h"
#include "platform/shell/web_page.h"
#include "platform/shell/window_titles.h"
