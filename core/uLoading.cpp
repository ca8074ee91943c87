#include "core/uLoading.h"

#include "core/frmLoading.h"
#include "core/uErros.h"
#include "core/uLog.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <stdexcept>
#include <utility>

namespace {

TFormLoading *g_formLoading = nullptr;
std::function<void(TFormLoading &)> g_passoShow;
// One wait window serves every operation of the run, kept hidden in between: building and
// styling it anew cost more than the short loads it covers.
QPointer<TFormLoading> g_reserva;

TFormLoading *TomarFormulario()
{
    if (TFormLoading *f = g_reserva.data()) {
        g_reserva = nullptr;
        return f;
    }
    auto *f = new TFormLoading(nullptr);
    // Goes with the run; one left in reserve at the end is freed with it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, &QObject::deleteLater);
    return f;
}

// Back to the reserve, hidden; a window that failed is freed instead. Its texts stay: the next
// operation most often shows the same ones, and then nothing has to be laid out again.
void DevolverFormulario(TFormLoading *f, bool reutilizar)
{
    if (!reutilizar || g_reserva) {
        delete f;
        return;
    }
    f->hide();
    g_reserva = f;
}

void Centralizar(QWidget *janela, QWidget *referencia)
{
    QRect area;
    if (referencia && referencia->isVisible())
        area = referencia->frameGeometry();
    else if (QScreen *tela = QGuiApplication::primaryScreen())
        area = tela->availableGeometry();
    if (area.isValid())
        janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
}

} // namespace

TLoading::TLoading()
    : m_form(TomarFormulario())
{
    g_formLoading = m_form;
}

TLoading::~TLoading()
{
    Close();
    LiberarFormulario();
}

void TLoading::LiberarFormulario(bool reutilizar)
{
    if (!m_form)
        return;
    if (g_formLoading == m_form)
        g_formLoading = nullptr;
    DevolverFormulario(std::exchange(m_form, nullptr), reutilizar);
}

bool TLoading::Show(const QString &Titulo, const QString &Info)
{
    QWidget *ativa = QApplication::activeWindow();
    const QList<QWidget *> janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas) {
        if (w == m_form || !w->isVisible() || !w->isEnabled() || w->windowType() == Qt::Desktop)
            continue;
        w->setEnabled(false);
        WindowList << w;
    }

    try {
        if (!m_form)
            throw std::runtime_error("wait window already freed");
        m_form->LblTitulo->setText(Titulo);
        m_form->PnInformacao->setText(Info);
        if (g_passoShow)
            g_passoShow(*m_form);
        Centralizar(m_form, ativa);
        m_form->GifAnimacao->Iniciar();
        // Stays on top by its flags: no raise needed.
        m_form->show();
        m_form->repaint();
    } catch (const std::exception &e) {
        // No wait window may stay on screen; the windows come back with Close.
        RegistrarFalha(lcCore(), QStringLiteral("Janela de espera"), QString::fromUtf8(e.what()));
        LiberarFormulario(false);
        return false;
    }
    return true;
}

void TLoading::ShowUpdate(const QString &Titulo, const QString &Info)
{
    if (!m_form)
        return;
    m_form->LblTitulo->setText(Titulo);
    m_form->PnInformacao->setText(Info);
    m_form->repaint();
}

void TLoading::Close()
{
    for (const QPointer<QWidget> &w : std::as_const(WindowList))
        if (w)
            w->setEnabled(true);
    WindowList.clear();
    if (m_form) {
        m_form->GifAnimacao->Parar();
        m_form->close();
    }
}

TFormLoading *FormLoading()
{
    return g_formLoading;
}

void DefinirPassoShowLoading(std::function<void(TFormLoading &)> passo)
{
    g_passoShow = std::move(passo);
}
