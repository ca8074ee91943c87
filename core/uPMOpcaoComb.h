#pragma once

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <functional>

class QAction;

// The search popup of combo boxes: "Busca Avançada" opens the advanced search window over the
// combo's items and selects the item chosen there, then emits the combo's activated signal (where
// forms connect their change handler, as for a choice made in the combo itself); "Remover
// Seleção" clears the combo's selection. Both act on the combo the menu was opened on.
class TPMOpcaoComb : public QMenu
{
    Q_OBJECT
public:
    explicit TPMOpcaoComb(QWidget *parent = nullptr);

    QAction *MIBusca = nullptr;
    QAction *MIRemocao = nullptr;

    // The combo the menu was last opened on.
    QComboBox *PopupComponent() const { return m_popupComponent; }
    // Shows the menu for that combo at a screen position without waiting for a choice.
    void Popup(QComboBox *combo, const QPoint &posicao);

public slots:
    void MIBuscaClick();
    void MIRemocaoClick();

private:
    QPointer<QComboBox> m_popupComponent;
};

// The data module's one menu, made on first use.
TPMOpcaoComb &PMOpcaoComb();

// Opens PMOpcaoComb on the combo's context-menu request (right click, menu key).
void LigarPMOpcaoComb(QComboBox *combo);
// The popup menu attached to the combo, nullptr when none.
QMenu *MenuPopup(const QComboBox *combo);

// The advanced search window: shows the items (keys and texts in the same order) and answers the
// key chosen, empty when closed without a choice. Installed by the forms layer at start-up
// (InstalarJanelasNucleo).
using TJanelaBuscaAvancada
    = std::function<QString(QWidget *pai, const QStringList &itens, const QStringList &descricoes)>;
void DefinirJanelaBuscaAvancada(TJanelaBuscaAvancada janela);
