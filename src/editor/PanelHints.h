// The hint line `Commentbox` under the property panels: the pointer over a panel control shows
// a sentence about it, which stays until the pointer reaches another hinted control, the
// canvas or the editor's free area.
#pragma once

#include <QHash>
#include <QObject>

class PropertyPanels;

class PanelHints : public QObject {
    Q_OBJECT
public:
    explicit PanelHints(PropertyPanels& panels);

    // The hint of the control with this object name; empty when it has none.
    static QString hintFor(const QString& controlName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PropertyPanels& panels_;
};
