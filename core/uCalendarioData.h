#pragma once

class QCalendarWidget;
class QDateTimeEdit;

// The calendar of a date edit standardised by PadronizarFormulario (core/uKVHelpers.h), with its
// "Hoje" and "Limpar" buttons. It is built when the edit's popup is first opened, or now when
// asked for before that; null for an edit without a calendar popup.
QCalendarWidget *CalendarioData(QDateTimeEdit *edit);
