#pragma once

// All of the library. Each header is the manual of its classes.

#include <zyndb/adapters.h>
#include <zyndb/array.h>
#include <zyndb/block_table.h>
#include <zyndb/color.h>
#include <zyndb/container_iterator.h>
#include <zyndb/curve.h>
#include <zyndb/database.h>
#include <zyndb/drawable.h>
#include <zyndb/entity.h>
#include <zyndb/extents.h>
#include <zyndb/handle.h>
#include <zyndb/hatch.h>
#include <zyndb/host_services.h>
#include <zyndb/id_pair.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/linetype_table.h>
#include <zyndb/memory.h>
#include <zyndb/object.h>
#include <zyndb/object_id.h>
#include <zyndb/open.h>
#include <zyndb/paper_table.h>
#include <zyndb/paper_table_record.h>
#include <zyndb/plain_entities.h>
#include <zyndb/point.h>
#include <zyndb/reg_app_table.h>
#include <zyndb/result_buffer.h>
#include <zyndb/subentity.h>
#include <zyndb/symbol_table.h>
#include <zyndb/system_variables.h>
#include <zyndb/text_style_table.h>
#include <zyndb/types.h>
#include <zyndb/ucs_table.h>
