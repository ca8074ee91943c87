/*
 * Gives combo boxes a shared context menu that searches their items or clears their selection.
 * LigarPMOpcaoComb attaches the menu as a property and installs one common event filter; the
 * filter opens the menu, Popup remembers the combo, and the click handlers act on it. The search
 * window is a function that DefinirJanelaBuscaAvancada must install before a search can open.
 */
#include "core/uPMOpcaoComb.h"

#include "core/dtmPrincipal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "platform/ImageList.h"

#include <QComboBox>
#include <QContextMenuEvent>

namespace {

// Turns a combo's context-menu request into PMOpcaoComb.
class TGatilhoPMOpcaoComb : public QObject
{
protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *combo = qobject_cast<QComboBox *>(obj);
        // A combo whose property names another menu, or none, keeps its normal handling.
        if (!combo || MenuPopup(combo) != &PMOpcaoComb())
            return false;
        PMOpcaoComb().Popup(combo, static_cast<QContextMenuEvent *>(event)->globalPos());
        // Stops the event here, so the combo does not open a context menu of its own as well.
        return true;
    }
};

TGatilhoPMOpcaoComb &Gatilho()
{
    // One filter serves all combos; installEventFilter does not take ownership of it.
    static TGatilhoPMOpcaoComb gatilho;
    return gatilho;
}

const char PropriedadePopupMenu[] = "PopupMenu";

TJanelaBuscaAvancada g_janelaBusca;

// Indexes of ImgLista16.
constexpr int ImgBusca = 12;
constexpr int ImgRemocao = 11;

} // namespace

TPMOpcaoComb::TPMOpcaoComb(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("PMOpcaoComb"));
    MIBusca = addAction(QStringLiteral("Busca Avançada"), this, &TPMOpcaoComb::MIBuscaClick);
    MIBusca->setObjectName(QStringLiteral("MIBusca"));
    MIBusca->setIcon(dtmPrincipal().ImgLista16.icon(ImgBusca));
    addSeparator();
    MIRemocao = addAction(QStringLiteral("Remover Seleção"), this, &TPMOpcaoComb::MIRemocaoClick);
    MIRemocao->setObjectName(QStringLiteral("MIRemocao"));
    MIRemocao->setIcon(dtmPrincipal().ImgLista16.icon(ImgRemocao));
}

void TPMOpcaoComb::Popup(QComboBox *combo, const QPoint &posicao)
{
    // Kept before popup(), which returns at once: the click arrives later. The QPointer turns null
    // if the combo is destroyed in between, which both handlers check.
    m_popupComponent = combo;
    popup(posicao);
}

void TPMOpcaoComb::MIRemocaoClick()
{
    if (m_popupComponent)
        m_popupComponent->setCurrentIndex(-1);
}

void TPMOpcaoComb::MIBuscaClick()
{
    QComboBox *combo = m_popupComponent;
    if (!combo)
        return;
    const QStringList itens = ValoresCombo(combo);
    if (itens.size() < 2) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Não há dados para pesquisa."),
                       msgAtencao);
        return;
    }
    if (!g_janelaBusca) {
        qWarning("Busca Avançada sem janela instalada");
        return;
    }
    const QString escolhido = g_janelaBusca(combo->window(), itens, ItensCombo(combo));
    if (escolhido.isEmpty())
        return;
    // GUID keys are 36 characters long; every other key is a record ID. A key of another kind is
    // selected as it is, never as record 0.
    bool numero = false;
    // "42" selects record 42. "ABC" leaves numero false and id 0, and is then selected by its
    // text.
    const int id = escolhido.toInt(&numero);
    if (escolhido.size() != 36 && numero)
        SelecionarID(combo, id);
    else
        SelecionarValor(combo, escolhido);
    // As if the user had picked the item in the combo itself.
    emit combo->activated(combo->currentIndex());
}

TPMOpcaoComb &PMOpcaoComb()
{
    return dtmPrincipal().PMOpcaoComb();
}

void LigarPMOpcaoComb(QComboBox *combo)
{
    // Stored as QObject * because MenuPopup reads the property with that same type; the two must
    // change together.
    combo->setProperty(PropriedadePopupMenu, QVariant::fromValue<QObject *>(&PMOpcaoComb()));
    combo->installEventFilter(&Gatilho());
}

QMenu *MenuPopup(const QComboBox *combo)
{
    // A combo without the property yields a null pointer, which qobject_cast passes on as nullptr.
    return qobject_cast<QMenu *>(combo->property(PropriedadePopupMenu).value<QObject *>());
}

void DefinirJanelaBuscaAvancada(TJanelaBuscaAvancada janela)
{
    g_janelaBusca = std::move(janela);
}
