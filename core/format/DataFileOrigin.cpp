/*
 * Creates a table's origin on first non-const access; const reads before that see defaults.
 */
#include "core/format/DataFileOrigin.h"

namespace pelvarin {

DataFileOrigin& GroupTable::origin()
{
    if (!m_origin)
        m_origin = std::make_shared<DataFileOrigin>();
    return *m_origin;
}

const DataFileOrigin& GroupTable::origin() const
{
    // Static, so the returned reference outlives the call.
    static const DataFileOrigin none;
    return m_origin ? *m_origin : none;
}

} // namespace pelvarin
