#pragma once

#include <memory>
#include <vector>

/// The views of one kind of item under a tile or an obstacle, in the order of its records.
template <class View>
using ChildViews = std::vector<std::unique_ptr<View>>;

template <class View, class Record>
View& AddChildView(ChildViews<View>& views, auto& parent, const std::shared_ptr<Record>& record) {
    return *views.emplace_back(std::make_unique<View>(parent, record));
}

/// The view goes with its meshes, and so leaves the selection. False when no view shows the record.
template <class View, class Record>
bool RemoveChildView(ChildViews<View>& views, const std::shared_ptr<Record>& record) {
    const auto found = std::ranges::find(views, record, &View::Data);
    if (found == views.end()) return false;
    (*found)->_RemoveFromScene();
    views.erase(found);
    return true;
}
