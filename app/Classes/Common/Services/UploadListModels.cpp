/*
 * Gives the order rows the equality by which a refresh of the order list tells changed rows from
 * kept ones.
 */
#include "Common/Services/UploadListModels.h"

bool operator==(const OrdersPackModel& left, const OrdersPackModel& right) {
    // Orders compare by content, not by pointer; a null one equals only another null.
    const bool sameOrder = left.orderInfo && right.orderInfo ? *left.orderInfo == *right.orderInfo
                                                             : !left.orderInfo && !right.orderInfo;
    return left.title == right.title && left.order_id == right.order_id && sameOrder;
}
