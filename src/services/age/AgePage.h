#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;
class Layout;
class UiRect;

/// An age page with scrolling lists for the year and month of birth, in place of SliderAgePage's slider.
class AgePage : public Component {
public:
    /// `YearSelected` before any choice, and on the row that stands for no year.
    static constexpr int NothingChosen = 0, NoYear = 1000;

    /// Hidden until ShowPopup.
    static AgePage& Assemble();

    /// The rows show ages instead of years, and there is no month list.
    bool ShowAge = false;
    /// The year list stands alone, and lies one row further on.
    bool isVerticalAlone = false;
    int YearSelected = NothingChosen;
    int MonthSelected = 1;

    void ShowPopup();
    void ClosePopup();
    void OkayButtonPressed();

    void SelectedAge(const SceneObject& row);
    void SelectedMonth(const SceneObject& row);
    /// "up" or "down".
    void YearBttnPressed(const std::string& direction);
    void MonthBttnPressed(const std::string& direction);
    void Dragging() { dragging = true; }
    void EndDragging(bool months);

private:
    void StartStep() override;
    void FrameStep() override;

    void BindList(const Layout& layout, const std::string& list, void (AgePage::*step)(const std::string&));
    void AddRow(UiRect& list, const std::string& name, const std::string& label,
                void (AgePage::*select)(const SceneObject&));
    void AddBlankRows(UiRect& list, int count);
    int YearRowOffset() const;

    Handle<SceneObject> AgePageParent, errorText, m_MonthColumn;
    Handle<UiRect> Content, MonthContent;
    Handle<Button> OkayBttn;
    bool dragging = false;
};
