#pragma once
// The database layer in one include: engine, database, table definitions, recordsets, errors and quoting.

#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_quote.h"
#include "platform/dao/table_def.h"
