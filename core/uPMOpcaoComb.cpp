#include "core/uPMOpcaoComb.h"

#include "core/dtmPrincipal.h"
#include "core/forms/frmBuscaAvancadaCombBox.h"
#include "core/uFormularioModal.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"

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
        if (!combo || MenuPopup(combo) != &PMOpcaoComb())
            return false;
        PMOpcaoComb().Popup(combo, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
};

TGatilhoPMOpcaoComb &Gatilho()
{
    static TGatilhoPMOpcaoComb gatilho;
    return gatilho;
}

const char PropriedadePopupMenu[] = "PopupMenu";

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
    TFormBuscaAvancadaCombBox form(combo->window());
    form.Itens = ValoresCombo(combo);
    form.ItensDescricao = ItensCombo(combo);
    if (form.Itens.size() < 2) {
        TKVMsgBox::Msg(QStringLiteral("Informação em branco"), QStringLiteral("Não há dados para pesquisa."),
                       msgAtencao);
        return;
    }
    ExecutarModal(form);
    if (form.VSelecionado.isEmpty())
        return;
    // GUID keys are 36 characters long; every other key is a record ID. A key of another kind is
    // selected as it is, never as record 0.
    bool numero = false;
    const int id = form.VSelecionado.toInt(&numero);
    if (form.VSelecionado.size() != 36 && numero)
        SelecionarID(combo, id);
    else
        SelecionarValor(combo, form.VSelecionado);
    // As if the user had picked the item in the combo itself.
    emit combo->activated(combo->currentIndex());
}

TPMOpcaoComb &PMOpcaoComb()
{
    return dtmPrincipal().PMOpcaoComb();
}

void LigarPMOpcaoComb(QComboBox *combo)
{
    combo->setProperty(PropriedadePopupMenu, QVariant::fromValue<QObject *>(&PMOpcaoComb()));
    combo->installEventFilter(&Gatilho());
}

QMenu *MenuPopup(const QComboBox *combo)
{
    return qobject_cast<QMenu *>(combo->property(PropriedadePopupMenu).value<QObject *>());
}
