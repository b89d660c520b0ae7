/*
 * Joins the operation's name, the count of failed points and the first of them into one message.
 */
#include "analysis/failed_points.h"

std::string FailedPointsText(const std::string& what, int count, int first)
{
    return what + " NON Eseguita: Valori NON Calcolabili in " + std::to_string(count) + " Punti, il Primo e` il Punto " +
           std::to_string(first) + ". Dati NON Modificati.";
}
