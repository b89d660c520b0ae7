#pragma once
class MainWindow;
class MessageBox;
class OutputWindow;
struct RunState;

// "&Adattamento Funzione-Dati" of the Adattamento menu: with a model, data
// and free parameters, and data that a fit can weigh (every y uncertainty
// above 0, more points than free parameters), fits the model to the data;
// otherwise names what is missing in a plain box titled "ERRORE !".
void MenAdaAda_Click(RunState& state, MessageBox& box, OutputWindow& out, MainWindow& main);
