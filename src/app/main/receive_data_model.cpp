/*
 * Keeps the received bytes in one vector and makes a row's "0xHH" text only when a view asks for
 * that row; append reports each chunk as a single row insertion and clear as a model reset.
 */
#include "app/main/receive_data_model.h"

#include <algorithm>
#include <limits>

#include "core/board/hex_byte.h"

int ReceiveDataModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

QVariant ReceiveDataModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= size()) return {};
    char text[4];
    lumadex::hexByteInto(byteAt(index.row()), text);
    return QString::fromLatin1(text, sizeof text);
}

void ReceiveDataModel::append(const QByteArray& bytes) {
    constexpr std::size_t kMaxRows = std::numeric_limits<int>::max();
    // Rows stop at the largest int, because the row count is an int; a chunk that goes past that
    // keeps only its first `room` bytes, and once nothing is left n is 0 and nothing is inserted.
    const std::size_t room = kMaxRows - bytes_.size();
    const std::size_t n = std::min(static_cast<std::size_t>(bytes.size()), room);
    if (n == 0) return;
    const int first = size();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(n) - 1);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    bytes_.insert(bytes_.end(), data, data + n);
    endInsertRows();
}

void ReceiveDataModel::clear() {
    beginResetModel();
    bytes_.clear();
    bytes_.shrink_to_fit();
    endResetModel();
}
