#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/windows/BaseWindow.h"

class TSSegmentInstance;
class TSTileData;

/// A list of all tiles or all segments that can be searched, with one of them selected.
template <class Item>
class ExplorerWindow : public BaseWindow {
public:
    void Open() override;
    /// None once it has been deleted.
    std::shared_ptr<Item> Selected() const { return m_Selected.lock(); }

protected:
    explicit ExplorerWindow(std::string title);

    virtual const std::vector<std::shared_ptr<Item>>& Items() const = 0;
    virtual std::string NameOf(const Item& item) const = 0;
    /// What stands before the name in its row.
    virtual void DrawRowStart(Item& /*item*/) {}
    /// The row of buttons between the list and "Delete".
    virtual void DrawAddButtons() = 0;
    virtual void RequestDeletion(const Item& item) = 0;

    /// Runs the action in the controller's next step, if something is selected.
    void WithSelected(std::function<void(const std::shared_ptr<Item>&)> action);
    void ClearSelection() { m_Selected.reset(); }

private:
    void _DrawWindow() override;
    void DrawRow(const std::shared_ptr<Item>& item);

    std::string m_SearchTerm;
    std::weak_ptr<Item> m_Selected;
};

class TileExplorerWindow final : public ExplorerWindow<TSTileData> {
public:
    TileExplorerWindow() : ExplorerWindow("Tile Explorer") {}

private:
    const std::vector<std::shared_ptr<TSTileData>>& Items() const override;
    std::string NameOf(const TSTileData& tile) const override;
    void DrawAddButtons() override;
    void RequestDeletion(const TSTileData& tile) override;
};

/// Also ticks segments for the play test.
class SegmentExplorerWindow final : public ExplorerWindow<TSSegmentInstance> {
public:
    SegmentExplorerWindow() : ExplorerWindow("Segment Explorer") {}

private:
    const std::vector<std::shared_ptr<TSSegmentInstance>>& Items() const override;
    std::string NameOf(const TSSegmentInstance& segment) const override;
    void DrawRowStart(TSSegmentInstance& segment) override;
    void DrawAddButtons() override;
    void RequestDeletion(const TSSegmentInstance& segment) override;
    void OnRequiresRefresh() override { ClearSelection(); }
};
