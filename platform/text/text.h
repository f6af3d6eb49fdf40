#pragma once
// The whole text layer: strings, search, numbers, Format, dates and text files.

#include "platform/text/date_time.h"
#include "platform/text/errors.h"
#include "platform/text/file_bytes.h"
#include "platform/text/number_format.h"
#include "platform/text/numbers.h"
#include "platform/text/path_text.h"
#include "platform/text/search.h"
#include "platform/text/sort_order.h"
#include "platform/text/strings.h"
#include "platform/text/text_file.h"
