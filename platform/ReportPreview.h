/*
 * Declares a dialog over a report it does not own. Page and zoom are its own state; changing
 * either through setPage or setZoom redraws the picture.
 */
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class Report;

// The preview window: one page at a time, zoom, page navigation and a print button.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(Report &report, QWidget *parent = nullptr);

    int currentPage() const { return m_page; }
    void setPage(int index);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1.0 = actual size

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void zoomChosen(int index);

    // A reference, so the report has to outlive the dialog.
    Report &m_report;
    // Counted from 0; the label shows one more.
    int m_page = 0;
    double m_zoom = 1.0;
    QScrollArea *m_area = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
};
