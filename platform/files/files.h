#pragma once
// The whole files layer: attributes, file operations, files made and put in place, folder listings, plain files and the
// known folders.

#include "platform/files/attributes.h"
#include "platform/files/durable_replace.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_listing.h"
#include "platform/files/known_folders.h"
#include "platform/files/plain_files.h"
#include "platform/files/work_file.h"
#include "platform/text/file_bytes.h"
#include "platform/text/text_file.h"
