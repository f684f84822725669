#pragma once

#include <string>

#include <zyndb/extension_record.h>
#include <zyndb/result_buffer.h>

/// Every code and value of a list, as in "1001:App 1070:7".
std::string describe(const resbuf* list);
std::string xDataOf(const ZynDbObject& object, const wchar_t* application = nullptr);
std::string contentsOf(const ZynDbXrecord& record);

/// Each releases the list.
Plenk::ErrorStatus setXData(ZynDbObject& object, resbuf* list);
Plenk::ErrorStatus setContents(ZynDbXrecord& record, resbuf* list);
