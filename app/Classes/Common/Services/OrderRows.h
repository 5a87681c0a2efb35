#pragma once

#include <memory>
#include <vector>

#include "Common/Network/OrderReplyModels.h"
#include "Common/Services/UploadListModels.h"

// The order list's rows for the orders of one reply, in reply order. A finished order (one with results, whatever
// its status) is titled with its position among all the reply's orders, counted from 1; an unfinished one by its
// status; an unfinished order whose status the app does not know gets no row but still counts for the positions.
std::vector<OrdersPackModel> orderRows(const std::vector<std::shared_ptr<OrdersInfo>>& orders);
